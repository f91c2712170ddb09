/*
 * Tests the index of the game's resources: how entries split their file names, how a flat list
 * becomes a tree of folders, and how folders and assets are found in it. ResourceIndex fills an
 * index by hand and rebuilds its tree; StoredResourceIndex writes one as content and has it loaded
 * from there. Paths to assets leave out the extension.
 */
#include <gtest/gtest.h>

#include "app/resources/resource_db.h"
#include "engine/content/content_fixture.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using Type = ResourceDesc::Type;

class ResourceIndex : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResourceDB& index = ResourceDB::Instance(); // the build carries none: an empty index
        // The three Index entries start with the deepest, so the order that a search returns has
        // to come from the tree and not from this list.
        index.items = {
            {"Texts", "", Type::Folder, ""},
            {"English.txt", "Texts", Type::Asset, "Unknown Class"},
            {"Levels", "", Type::Folder, ""},
            {"Deep", "Levels", Type::Folder, ""},
            {"Index.yaml", "Levels/Deep", Type::Asset, "ResourceDB"},
            {"Index.yaml", "", Type::Asset, "ResourceDB"},
            {"Index.yaml", "Levels", Type::Asset, "ResourceDB"},
        };
        // The tree is made from items, so it has to be rebuilt once they are replaced.
        index.RebuildTree();
    }
};

TEST(ResourceEntries, FileNamesSplitAtTheirLastDotPastTheFirstCharacter) {
    ResourceDesc hidden(".hidden", "", Type::Asset, "");
    EXPECT_EQ(hidden.Name(), ".hidden");
    EXPECT_EQ(hidden.Ext(), "");
    ResourceDesc doubled("a.b.c", "x/y", Type::Asset, "");
    EXPECT_EQ(doubled.Name(), "a.b");
    EXPECT_EQ(doubled.Ext(), "c");
    EXPECT_EQ(doubled.ResourcesPath(), "x/y/a.b");
    EXPECT_EQ(ResourceDesc("top.png", "", Type::Asset, "").ResourcesPath(), "top");
}

TEST_F(ResourceIndex, FoldersAreFoundByPathAndOnlyAsFolders) {
    ASSERT_NE(ResourceDB::GetFolder("Texts/"), nullptr);
    EXPECT_EQ(ResourceDB::GetFolder("Texts/")->Name(), "Texts");
    // A slash at the end is ignored, one in front is not.
    EXPECT_EQ(ResourceDB::GetFolder("/Texts"), nullptr);
    // The path leads to an asset, which GetChild finds but GetFolder turns down.
    EXPECT_EQ(ResourceDB::GetFolder("Levels/Deep/Index"), nullptr);
    EXPECT_NE(ResourceDB::Instance().Root().GetChild("Levels/Deep/Index"), nullptr);
    EXPECT_EQ(ResourceDB::GetFolder("Levels/Deep")->Parent()->Name(), "Levels");
    EXPECT_EQ(ResourceDB::GetFolder("Levels/Deep")->ResourcesType(), Type::Folder);
}

TEST_F(ResourceIndex, AssetSearchesListAFoldersOwnMatchesBeforeItsSubFolders) {
    // Entries of type ResourceDB answer a search for the engine::Asset they derive from.
    std::vector<ResourceDesc*> found = ResourceDB::GetAllAssets<engine::Asset>("Index");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->ResourcesPath(), "Index");
    EXPECT_EQ(found[1]->ResourcesPath(), "Levels/Index");
    EXPECT_EQ(found[2]->ResourcesPath(), "Levels/Deep/Index");
    EXPECT_EQ(ResourceDB::GetAsset("Index", engine::TypeOf<ResourceDB>()), found[0]);
    EXPECT_TRUE(ResourceDB::GetAllAssets<engine::Asset>("English").empty()); // its type is unknown
    EXPECT_EQ(ResourceDB::GetFolder("Levels")->GetFiles().size(), 2u);
    EXPECT_EQ(ResourceDB::ConvertPath("a\\b\\c"), "a/b/c");
}

/// The index the build carries, read from the game's content.
class StoredResourceIndex : public engine::testing::ContentTest {};

TEST_F(StoredResourceIndex, TheCarriedIndexKeepsItsCountsAndItsEntries) {
    Write("games/test/ResourceDB.yaml", R"(class: ResourceDB
items:
  - {name: Levels, ext: "", path: "", type: Folder, objectTypeName: ""}
  - {name: Index, ext: yaml, path: Levels, type: Asset, objectTypeName: ResourceDB}
  - {name: Other, ext: yaml, path: Levels, type: Asset, objectTypeName: ResourceDB}
m_FileCount: 2
m_FolderCount: 1
)");
    // FindInstance looks without making an index, so it is asked before Instance, which would make
    // one.
    ASSERT_NE(ResourceDB::FindInstance(), nullptr);
    ResourceDB& index = ResourceDB::Instance();
    EXPECT_EQ(&index, ResourceDB::FindInstance());
    EXPECT_EQ(index.FileCount(), 2);
    EXPECT_EQ(index.FolderCount(), 1);
    ASSERT_NE(ResourceDB::GetFolder("Levels"), nullptr);
    EXPECT_EQ(ResourceDB::GetFolder("Levels")->GetFiles().size(), 2u);
}

TEST_F(ResourceIndex, AnIndexMadeForWantOfOneCountsNothing) {
    // Stays null even though SetUp had Instance make an index: only a carried one is found.
    EXPECT_EQ(ResourceDB::FindInstance(), nullptr);
    // The seven entries and the rebuilt tree do not touch the counts, which are values stored with
    // an index.
    EXPECT_EQ(ResourceDB::Instance().FileCount(), 0);
    EXPECT_EQ(ResourceDB::Instance().FolderCount(), 0);
}

} // namespace
} // namespace octolane
