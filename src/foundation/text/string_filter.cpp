/*
 * Turns a typed filter into a tree of terms and groups and tests texts against it. SetFilterString
 * stores the text and marks the tree stale; the next query rebuilds it through
 * RebuildIfInvalidated, which is why the queries are not const. Rebuild fills the tree and the
 * list of term texts in the same pass, and Evaluate then folds the tree from the root down.
 */
#include "foundation/text/string_filter.h"

#include "foundation/text/string_extensions.h"
#include "foundation/text/utf8.h"

namespace octolane {

namespace {

constexpr std::string_view Operators = "()|&!";
constexpr std::string_view Blanks = " \t\r\n";

} // namespace

bool ExpressionItem::Evaluate(std::string_view text) const {
    bool found = exact ? text == value : StringExtensions::Contains(text, value, StringComparison::OrdinalIgnoreCase);
    // Comparing the two flags as unequal flips the outcome of a negated term.
    return found != negated;
}

IExpression& Expression::Add(std::unique_ptr<IExpression> child) {
    children.push_back(std::move(child));
    return *children.back();
}

bool Expression::Evaluate(std::string_view text) const {
    if (children.empty()) return true;
    bool result = false;
    // "a | b & c" reads as (a | b) & c. In "a & b | c" a false b ends the fold, so c is not tried.
    // The group's own negation is applied after the fold.
    for (const auto& child : children) {
        bool value = child->Evaluate(text);
        if (child->isAnd()) {
            result = result && value;
            if (!value) break;
        } else {
            result = result || value;
        }
    }
    return result != negated;
}

void StringFilter::SetFilterString(std::string_view value) {
    if (value == filterString) return;
    filterString = value;
    isInvalidated = true;
}

const std::vector<std::string>& StringFilter::FilterLexems() {
    RebuildIfInvalidated();
    return _filterLexems;
}

bool StringFilter::HasFilters() {
    RebuildIfInvalidated();
    return !_filterLexems.empty();
}

bool StringFilter::IsMatching(std::string_view text) {
    RebuildIfInvalidated();
    return rootExpr.Evaluate(text);
}

void StringFilter::RebuildIfInvalidated() {
    if (isInvalidated) Rebuild();
}

void StringFilter::Rebuild() {
    rootExpr.Clear();
    _filterLexems.clear();
    Expression* current = &rootExpr;
    bool andFlag = false;
    bool negFlag = false;
    for (const std::string& token : StringExtensions::SplitAndKeep(filterString, Operators)) {
        if (token == "(") {
            // The new group takes over the pending flags, and its parent pointer is the way back
            // at the matching ")".
            current = static_cast<Expression*>(&current->Add(std::make_unique<Expression>(current, andFlag, negFlag)));
            andFlag = negFlag = false;
        } else if (token == ")") {
            // A ")" at the root is ignored. A group left open needs no closing step, being
            // attached to its parent already.
            if (current->Parent()) {
                current = current->Parent();
                andFlag = negFlag = false;
            }
        } else if (token == "|") {
            negFlag = false;
        } else if (token == "&") {
            andFlag = true;
            negFlag = false;
        } else if (token == "!") {
            negFlag = true;
        } else {
            std::string_view term = StringExtensions::TrimCharacters(token, Blanks);
            // A blank token leaves the flags alone, so in "a & (b)" the "&" still reaches the
            // group.
            if (term.empty()) continue;
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            bool exact = term.size() >= 2 && term.front() == '"' && term.back() == '"';
            std::string value = exact ? std::string(term.substr(1, term.size() - 2)) : Utf8::ToLower(term);
            // The list takes its copy before the next line moves the value away.
            _filterLexems.push_back(value);
            current->Add(std::make_unique<ExpressionItem>(std::move(value), exact, andFlag, negFlag));
            andFlag = negFlag = false;
        }
    }
    isInvalidated = false;
}

} // namespace octolane
