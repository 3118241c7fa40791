/*
 * Checks that a picture looked up by resource path comes from the assets root in use, and that
 * pictures already read are kept per root. The fixture writes solid white PNGs of different sizes
 * to the same relative path in two temporary folders. The test switches the root between them,
 * tells the pictures apart by size, and expects the first pointer again on returning.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Pictures.h"
#include "engine/render/PngWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Two assets folders that hold a different picture under the same resource path.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        const auto base = std::filesystem::temp_directory_path() / ("co_pictures_" + std::to_string(::getpid()));
        first = base / "first";
        second = base / "second";
        WriteSolid(first, 3, 5);
        WriteSolid(second, 7, 2);
    }
    void TearDown() override {
        // The root outlives the fixture, so it is reset before its folder disappears.
        Resources::SetRoot(Resources::DefaultRoot());
        std::filesystem::remove_all(first.parent_path());
    }
    static void WriteSolid(const std::filesystem::path& rRoot, int rWidth, int rHeight) {
        std::filesystem::create_directories(rRoot / "Pictures");
        std::vector<uint8_t> rgba(size_t(rWidth) * size_t(rHeight) * 4, 255);
        ASSERT_TRUE(WritePng((rRoot / "Pictures" / "Face.png").string(), rgba, rWidth, rHeight));
    }
    std::filesystem::path first, second;
};

TEST_F(PicturesTest, APathFindsThePictureOfTheAssetsFolderInUse) {
    Resources::SetRoot(first);
    const Glyph* a = FindPicture("Pictures/Face");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->size, Vec2(3, 5));
    EXPECT_EQ(FindPicture("Pictures/Face"), a);  // read once, then kept

    Resources::SetRoot(second);
    const Glyph* b = FindPicture("Pictures/Face");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size, Vec2(7, 2));

    Resources::SetRoot(first);
    EXPECT_EQ(FindPicture("Pictures/Face"), a);
    EXPECT_EQ(FindPicture("Pictures/Nobody"), nullptr);
}

}  // namespace
