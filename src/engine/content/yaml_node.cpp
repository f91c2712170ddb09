/*
 * Parses YAML text with libyaml into a tree of YamlNode values and answers questions about those
 * nodes. ParseYaml runs a TreeBuilder, whose Parse loop passes each event to Take. Take keeps
 * unfinished sequences and maps on a stack, and Place puts each finished node into the one on top,
 * or makes it the root. The first failure stops the loop, is kept in the document with its line
 * and leaves the root empty.
 */
#include "engine/content/yaml_node.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include <yaml.h>

namespace engine {
namespace {

/// Far beyond any hand-written file; aliases of aliases could otherwise grow a small file without bound.
constexpr size_t MaximumNodes = size_t(1) << 19;

size_t CountNodes(const YamlNode& node) {
    size_t count = 1;
    for (const YamlNode& item : node.items)
        count += CountNodes(item);
    return count;
}

int LineOf(const yaml_event_t& event) { return static_cast<int>(event.start_mark.line) + 1; }

std::string_view AnchorOf(const yaml_event_t& event) {
    const yaml_char_t* anchor = nullptr;
    if (event.type == YAML_SCALAR_EVENT) anchor = event.data.scalar.anchor;
    if (event.type == YAML_SEQUENCE_START_EVENT) anchor = event.data.sequence_start.anchor;
    if (event.type == YAML_MAPPING_START_EVENT) anchor = event.data.mapping_start.anchor;
    return anchor ? std::string_view(reinterpret_cast<const char*>(anchor)) : std::string_view();
}

/// Builds nodes from libyaml's event stream. Aliases are copies of their anchored node.
class TreeBuilder {
public:
    explicit TreeBuilder(YamlDocument& document) : document(document) {}

    void Parse(std::string_view text) {
        yaml_parser_t parser;
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        bool done = false;
        while (!done) {
            yaml_event_t event;
            if (!yaml_parser_parse(&parser, &event)) {
                std::string problem = parser.problem ? parser.problem : "the text cannot be parsed";
                // The context says where an unclosed construct began, which is often where the mistake is.
                if (parser.context)
                    problem += fmt::format(" ({} that began on line {})", parser.context, parser.context_mark.line + 1);
                Fail(static_cast<int>(parser.problem_mark.line) + 1, problem);
                break;
            }
            done = event.type == YAML_STREAM_END_EVENT;
            bool ok = Take(event);
            // Deleted before `ok` is tested, so that a refused event is freed too; Take has copied
            // what it needs by then.
            yaml_event_delete(&event);
            if (!ok) break;
        }
        yaml_parser_delete(&parser);
        // A failure can come after the root was placed, for instance at the start of a second
        // document, so the root is dropped here.
        if (!document.error.empty()) document.root.reset();
    }

private:
    // A sequence or map whose end event has not come yet. The anchor is a copy because the start
    // event is deleted before the end arrives.
    struct Open {
        YamlNode node;
        std::string anchor;
        bool hasKey = false; ///< In a map: a key was read and waits for its value.
        std::string key;
        int keyLine = 0;
    };

    void Fail(int line, std::string_view what) {
        if (!document.error.empty()) return;
        document.errorLine = line;
        document.error = what;
    }

    bool Take(const yaml_event_t& event) {
        switch (event.type) {
        case YAML_SCALAR_EVENT: {
            YamlNode node;
            node.line = LineOf(event);
            node.text.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
            node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
            return Place(std::move(node), AnchorOf(event));
        }
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT: {
            Open open;
            bool isMap = event.type == YAML_MAPPING_START_EVENT;
            open.node.kind = isMap ? YamlNode::Kind::Map : YamlNode::Kind::Sequence;
            open.node.flow = isMap ? event.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE
                                   : event.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE;
            open.node.line = LineOf(event);
            open.anchor = AnchorOf(event);
            stack.push_back(std::move(open));
            return true;
        }
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT: {
            // libyaml pairs each end with a start, so the stack is not empty here. The node is
            // popped before Place runs, which then finds the parent on top.
            Open open = std::move(stack.back());
            stack.pop_back();
            return Place(std::move(open.node), open.anchor);
        }
        case YAML_ALIAS_EVENT: {
            std::string name(reinterpret_cast<const char*>(event.data.alias.anchor));
            // An anchor is recorded only when its node is complete, so an alias inside its own
            // anchored node cannot find that node, and no endless nesting arises.
            auto found = anchors.find(name);
            if (found == anchors.end()) {
                Fail(LineOf(event), "unknown alias *" + name);
                return false;
            }
            // Counted before the copy is made, so that the limit holds before the memory is spent.
            // An anchored list of ten scalars has size 11; ten aliases to it add 110, and an
            // anchored list of those ten has size 111.
            nodes += found->second.size;
            if (nodes > MaximumNodes) {
                Fail(LineOf(event), "aliases expand the file beyond " + std::to_string(MaximumNodes) + " values");
                return false;
            }
            YamlNode copy = found->second.node;
            // Only the top node takes the alias's line; the nodes below it keep the lines of the
            // anchored text.
            copy.line = LineOf(event);
            return Place(std::move(copy), {});
        }
        case YAML_DOCUMENT_START_EVENT:
            if (++documents > 1) {
                Fail(LineOf(event), "a content file holds one document");
                return false;
            }
            return true;
        default: return true;
        }
    }

    bool Place(YamlNode node, std::string_view anchor) {
        // Stored before a key is given, so that an alias gets the key of its own place. A repeated
        // anchor name replaces the earlier node for later aliases.
        if (!anchor.empty()) anchors[std::string(anchor)] = {node, CountNodes(node)};
        if (stack.empty()) {
            document.root = std::move(node);
            return true;
        }
        Open& parent = stack.back();
        if (parent.node.IsSequence()) {
            parent.node.items.push_back(std::move(node));
            return true;
        }
        // In a map, nodes arrive as key, value, key, value: for `a: 1` the scalar `a` becomes the
        // pending key, and `1` then joins the items carrying it.
        if (!parent.hasKey) {
            if (!node.IsScalar()) {
                Fail(node.line, "a map key must be plain text");
                return false;
            }
            parent.hasKey = true;
            parent.key = std::move(node.text);
            parent.keyLine = node.line;
            return true;
        }
        node.key = std::move(parent.key);
        node.keyLine = parent.keyLine;
        parent.hasKey = false;
        // Must come before the push, or Find would meet the new entry itself.
        if (parent.node.Find(node.key)) {
            Fail(node.keyLine, "the key '" + node.key + "' appears twice");
            return false;
        }
        parent.node.items.push_back(std::move(node));
        return true;
    }

    YamlDocument& document;
    std::vector<Open> stack;
    struct Anchored {
        YamlNode node;
        size_t size = 0; ///< Nodes in the tree, counted once.
    };
    std::map<std::string, Anchored> anchors;
    size_t nodes = 0; ///< Nodes that aliases have copied so far.
    int documents = 0;
};

} // namespace

bool YamlNode::IsNull() const {
    return IsScalar() && !quoted && (text.empty() || text == "~" || text == "null" || text == "Null");
}

bool YamlNode::ReadNumber(double& value) const {
    if (reading == Reading::NotYet) {
        std::string_view digits = text;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        // `+1.5` gives 1.5 and `1e3` gives 1000, while `12px` leaves characters unread and counts
        // as no number. The output is assigned even then, so callers must go by the returned bool.
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        bool whole = error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
        reading = IsScalar() && whole ? Reading::Number : Reading::NotANumber;
    }
    value = number;
    return reading == Reading::Number;
}

const YamlNode* YamlNode::Find(std::string_view entryKey) const {
    if (!IsMap()) return nullptr;
    for (const YamlNode& item : items)
        if (item.key == entryKey) return &item;
    return nullptr;
}

std::string YamlNode::Describe() const {
    switch (kind) {
    case Kind::Scalar: return "'" + text + "'";
    case Kind::Sequence: return "a list";
    case Kind::Map: return "a map";
    }
    return "?";
}

// The result is never null: malformed text shows in `error`, and empty text gives an empty root
// without an error.
std::shared_ptr<const YamlDocument> ParseYaml(std::string_view text, std::string_view file) {
    auto document = std::make_shared<YamlDocument>();
    document->file = file;
    TreeBuilder(*document).Parse(text);
    return document;
}

} // namespace engine
