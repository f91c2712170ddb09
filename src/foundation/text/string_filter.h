#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace octolane {

/// A node of a parsed name filter.
class IExpression {
public:
    virtual ~IExpression() = default;
    /// Joins the result so far with "and" instead of "or".
    virtual bool isAnd() const = 0;
    virtual bool isNeg() const = 0;
    virtual bool Evaluate(std::string_view text) const = 0;
};

/// One search term: found inside the text ignoring case, or, written in double quotes, equal to the whole text.
class ExpressionItem final : public IExpression {
public:
    ExpressionItem(std::string value, bool isExact, bool isAnd, bool isNeg)
        : value(std::move(value)), exact(isExact), joinsWithAnd(isAnd), negated(isNeg) {}

    bool isAnd() const override { return joinsWithAnd; }
    bool isNeg() const override { return negated; }
    bool isExact() const { return exact; }
    const std::string& Value() const { return value; }
    bool Evaluate(std::string_view text) const override;

private:
    std::string value; ///< Lower-cased for a contains term; the text between the quotes for an exact one.
    bool exact = false;
    bool joinsWithAnd = false;
    bool negated = false;
};

/// A group of terms and groups, folded left to right with no precedence beyond it.
class Expression final : public IExpression {
public:
    Expression(Expression* parent, bool isAnd, bool isNeg) : parent(parent), joinsWithAnd(isAnd), negated(isNeg) {}

    bool isAnd() const override { return joinsWithAnd; }
    bool isNeg() const override { return negated; }
    /// True without children; a false "and" child ends the fold there.
    bool Evaluate(std::string_view text) const override;

    Expression* Parent() const { return parent; }
    const std::vector<std::unique_ptr<IExpression>>& Children() const { return children; }
    IExpression& Add(std::unique_ptr<IExpression> child);
    void Clear() { children.clear(); }

private:
    Expression* parent = nullptr;
    bool joinsWithAnd = false;
    bool negated = false;
    std::vector<std::unique_ptr<IExpression>> children;
};

/// A filter typed by a person: terms combined with "&", "|" and "!" and grouped by parentheses. It is parsed
/// lazily, the first time it is used after a change, and never fails: stray operators and blanks are absorbed.
class StringFilter {
public:
    StringFilter() = default;
    explicit StringFilter(std::string_view filter) { SetFilterString(filter); }

    const std::string& FilterString() const { return filterString; }
    /// A different text marks the filter for a rebuild; the same text changes nothing.
    void SetFilterString(std::string_view value);
    /// The term texts, in filter order.
    const std::vector<std::string>& FilterLexems();
    bool HasFilters();
    /// True when the filter has no terms.
    bool IsMatching(std::string_view text);
    void Rebuild();

    /// Whether the next use rebuilds the tree.
    bool IsInvalidated() const { return isInvalidated; }

private:
    void RebuildIfInvalidated();

    std::string filterString;
    Expression rootExpr{nullptr, false, false};
    bool isInvalidated = false;
    std::vector<std::string> _filterLexems;
};

} // namespace octolane
