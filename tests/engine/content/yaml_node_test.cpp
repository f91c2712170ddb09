/*
 * Parses short YAML texts with ParseYaml and checks the node tree, the numbers read from its
 * scalars, and the message and line given for a text that is refused. A test that expects a tree
 * checks the document's error first, then the optional root, and only then walks the items. The
 * document stays in a local throughout, because the nodes are looked at by reference inside it.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/content/yaml_node.h"

namespace engine {
namespace {

TEST(YamlNodes, KeepFileOrderLinesAndAliasesAsCopiesOfTheirAnchor) {
    auto document = ParseYaml("zeta: 1\nalpha: &pose {at: [1, 2, 3]}\nmid:\n  - *pose\n  - \"~\"\n", "order.yaml");
    ASSERT_TRUE(document->error.empty()) << document->error;
    const std::optional<YamlNode>& parsed = document->root;
    if (!parsed) FAIL() << "a well-formed file gives a tree";
    const YamlNode& root = *parsed;
    ASSERT_EQ(root.items.size(), 3u);
    EXPECT_EQ(root.items[0].key, "zeta");
    EXPECT_EQ(root.items[1].key, "alpha");
    const YamlNode& copy = root.Find("mid")->items[0];
    EXPECT_EQ(copy.line, 4);
    ASSERT_TRUE(copy.Find("at"));
    EXPECT_EQ(copy.Find("at")->items[2].text, "3");
    EXPECT_FALSE(root.Find("mid")->items[1].IsNull()) << "a quoted ~ is text";
}

TEST(YamlNodes, AScalarReadsAsTheSameNumberEveryTimeOrAsNone) {
    auto document = ParseYaml("[+2.5, -1e3, 7, abc, 2x, '', {a: 1}]", "numbers.yaml");
    ASSERT_TRUE(document->error.empty()) << document->error;
    const std::optional<YamlNode>& parsed = document->root;
    if (!parsed) FAIL() << "a well-formed file gives a tree";
    const std::vector<YamlNode>& items = parsed->items;
    const std::optional<double> expected[] = {2.5, -1000, 7, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    ASSERT_EQ(items.size(), std::size(expected));
    // Each scalar is read twice, so a second reading that differed from the first would fail here.
    for (size_t i = 0; i < items.size(); ++i)
        for (int reading = 0; reading < 2; ++reading) {
            const std::optional<double>& want = expected[i];
            double number = 0;
            EXPECT_EQ(items[i].ReadNumber(number), want.has_value()) << i;
            // What a failed reading leaves in the number is not checked.
            if (want) EXPECT_EQ(number, *want) << i;
        }
}

TEST(YamlNodes, AFileThatCannotBeReadWhollySaysWhereAndGivesNoTree) {
    struct Case {
        std::string text;
        int line;
        const char* error;
    };
    // Ten levels of tenfold aliases would be ten billion values.
    std::string laughs = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i <= 10; ++i) {
        std::string previous = "*a" + std::to_string(i - 1);
        laughs += fmt::format("a{0}: &a{0} [{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}]\n", i, previous);
    }
    // Lines count from 1, and a repeated key is reported where it comes the second time.
    const Case cases[] = {
        {"name: A\nlabel: x\nname: B\n", 3, "the key 'name' appears twice"},
        {"first: *nowhere\n", 1, "unknown alias *nowhere"},
        {"a: 1\n---\nb: 2\n", 2, "a content file holds one document"},
        {laughs, 6, "aliases expand the file beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto document = ParseYaml(c.text, "bad.yaml");
        EXPECT_FALSE(document->root);
        EXPECT_EQ(document->errorLine, c.line);
        EXPECT_NE(document->error.find(c.error), std::string::npos) << document->error;
    }
}

} // namespace
} // namespace engine
