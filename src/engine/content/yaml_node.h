#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One node of a parsed YAML file: a scalar, a sequence or a map, with the line it starts on. A map keeps its entries
/// in file order, each entry's value carrying its key.
struct YamlNode {
    enum class Kind { Scalar, Sequence, Map };

    Kind kind = Kind::Scalar;
    std::string key;             ///< The key under which the node stands in its map; empty elsewhere.
    std::string text;            ///< A scalar's text.
    bool quoted = false;         ///< A quoted scalar is always text, never null, a bool or a number.
    bool flow = false;           ///< Written inline: `[1, 2]` or `{a: 1}`.
    int line = 0;                ///< 1-based.
    int keyLine = 0;             ///< Line of the key, 1-based; the same as line for most entries.
    std::vector<YamlNode> items; ///< Elements of a sequence, entries of a map.

private:
    enum class Reading : uint8_t { NotYet, Number, NotANumber };
    mutable Reading reading = Reading::NotYet;
    mutable double number = 0;

public:
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }
    /// An unquoted `~`, `null` or nothing.
    bool IsNull() const;

    /// The entry of a map under the key, or nullptr.
    const YamlNode* Find(std::string_view entryKey) const;

    /// A scalar's text read as a number (a leading + allowed); false when it is none. A template's values are read
    /// again at each use of it, so the answer is kept.
    bool ReadNumber(double& number) const;

    /// What the node is, for messages: "a map", "a list", "'abc'".
    std::string Describe() const;
};

/// A parsed file, or the line and reason at which it is malformed.
struct YamlDocument {
    std::string file;             ///< The name used in messages.
    std::optional<YamlNode> root; ///< Empty for an empty or malformed file.
    int errorLine = 0;
    std::string error; ///< Empty when the file is well formed.
};

/// Parses YAML text; `file` names it in messages.
std::shared_ptr<const YamlDocument> ParseYaml(std::string_view text, std::string_view file);

} // namespace engine
