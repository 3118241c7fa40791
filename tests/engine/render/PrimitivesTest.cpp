// Procedural meshes and the mesh asset: shapes fill their size, face outward, and are shared.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Engine;

namespace {

TEST(PrimitivesTest, EveryKindFillsItsSizeAndFacesOutward) {
    const PrimitiveType kinds[] = {PrimitiveType::Box,    PrimitiveType::RoundedBox, PrimitiveType::Cylinder,
                                   PrimitiveType::Sphere, PrimitiveType::Capsule,    PrimitiveType::Plane};
    for (PrimitiveType k : kinds) {
        PrimitiveParams p{k, {1.f, 2.f, 1.f}, 0.2f, 16};
        if (k == PrimitiveType::Sphere) p.size = {1.f, 1.f, 1.f};
        Mesh m = Primitives::Build(p);
        SCOPED_TRACE(EnumName(k));
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        Vec3 expectMax = p.size * 0.5f;
        if (k == PrimitiveType::Plane) expectMax.y = 0;
        EXPECT_NEAR(glm::length(m.boundsMax - expectMax), 0, 1e-4);
        EXPECT_NEAR(glm::length(m.boundsMin + expectMax), 0, 1e-4);
        int degenerate = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                             &c = m.vertices[m.indices[t + 2]];
            Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) {
                ++degenerate;  // the poles of a sphere
                continue;
            }
            // Winding and normals agree, and both point away from the centre (every shape is convex).
            Vec3 n = a.normal + b.normal + c.normal;
            EXPECT_GT(glm::dot(face, n), 0) << "triangle " << t / 3;
            Vec3 centroid = (a.position + b.position + c.position) / 3.f;
            if (k != PrimitiveType::Plane) {
                EXPECT_GT(glm::dot(face, centroid), 0) << "triangle " << t / 3;
            }
        }
        for (auto& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-3);
        EXPECT_LE(degenerate, int(m.indices.size() / 3) / 4);
    }
}

// Only shapes whose every triangle is flat may be lit once a vertex; a curved one lit so would show
// its facets.
TEST(PrimitivesTest, OnlyShapesOfFlatTrianglesAreFaceted) {
    const std::pair<PrimitiveType, bool> cases[] = {
        {PrimitiveType::Box, true},       {PrimitiveType::Plane, true},   {PrimitiveType::RoundedBox, false},
        {PrimitiveType::Cylinder, false}, {PrimitiveType::Sphere, false}, {PrimitiveType::Capsule, false}};
    for (auto [kind, faceted] : cases) {
        Mesh m = Primitives::Build({kind, {1.f, 2.f, 1.f}, 0.2f, 16});
        m.Finish();
        EXPECT_EQ(m.faceted, faceted) << EnumName(kind);
    }
    // One bent triangle is enough to light the whole mesh per fragment.
    Mesh bent = Primitives::Build({PrimitiveType::Box, {1.f, 1.f, 1.f}, 0.f, 16});
    bent.vertices[bent.indices[1]].normal = glm::normalize(Vec3(1, 1, 0));
    bent.Finish();
    EXPECT_FALSE(bent.faceted);
}

TEST(PrimitivesTest, RoundedBoxKeepsItsFacesFlatAndRoundsItsCorners) {
    Mesh m = Primitives::Build({PrimitiveType::RoundedBox, {2, 1, 1}, 0.25f, 16});
    // No vertex lies in the corner region the radius cuts away.
    Vec3 inner(0.75f, 0.25f, 0.25f);
    for (auto& v : m.vertices) {
        Vec3 d = glm::max(glm::abs(v.position) - inner, Vec3(0));
        EXPECT_LE(glm::length(d), 0.25f + 1e-4f);
    }
    // The middle of the +x face is flat: its normal is +x.
    bool found = false;
    for (auto& v : m.vertices)
        if (std::abs(v.position.x - 1) < 1e-5f && std::abs(v.position.y) < 0.2501f &&
            std::abs(v.position.z) < 0.2501f) {
            found = true;
            EXPECT_NEAR(v.normal.x, 1, 1e-5);
        }
    EXPECT_TRUE(found);
}

// A rounded edge's quarter circle is drawn in segments / 4 equal steps, as a cylinder of as many
// segments draws its own: across the straight part of the edge between the +x and +y faces the
// normals take the angles 0, 90 / steps, ... 90 degrees, and no others.
TEST(PrimitivesTest, RoundedEdgesTurnInAQuarterOfTheSegmentsAtEqualAngles) {
    for (int segments : {8, 16, 32}) {
        SCOPED_TRACE(segments);
        Mesh m = Primitives::Build({PrimitiveType::RoundedBox, {2, 1, 1}, 0.25f, segments});
        std::vector<float> angles;  // from +x toward +y, degrees
        // Keeps the vertices at one end of the straight part, z = 0.25, whose normals have no z
        // component and point into the quarter between +x and +y.
        for (auto& v : m.vertices)
            if (std::abs(v.position.z - 0.25f) < 1e-5f && v.normal.x > -1e-5f && v.normal.y > -1e-5f &&
                std::abs(v.normal.z) < 1e-5f && v.position.x > 0.75f - 1e-5f && v.position.y > 0.25f - 1e-5f)
                angles.push_back(glm::degrees(std::atan2(v.normal.y, v.normal.x)));
        // Several vertices can share an angle, and std::unique drops only neighbouring repeats, so
        // the list is sorted first. Angles within 0.01 degrees count as one.
        std::sort(angles.begin(), angles.end());
        angles.erase(
            std::unique(angles.begin(), angles.end(), [](float a, float b) { return std::abs(a - b) < 0.01f; }),
            angles.end());
        const int steps = segments / 4;
        // Both ends count, hence one more angle than steps: 16 segments make 4 steps and the
        // angles 0, 22.5, 45, 67.5 and 90. Stopping on a mismatch also keeps the loop below within
        // the list.
        ASSERT_EQ(int(angles.size()), steps + 1);
        for (int i = 0; i <= steps; ++i) EXPECT_NEAR(angles[i], 90.f * i / steps, 0.01f);
    }
}

// Equal parameters must give the same pointer, not merely an equal mesh, while a change of height
// alone gives another. The kind None has no mesh and yields null.
TEST(PrimitivesTest, SameParametersShareOneMesh) {
    Mesh* a = Primitives::Get({PrimitiveType::Cylinder, {1, 2, 1}, 0.1f, 12});
    Mesh* b = Primitives::Get({PrimitiveType::Cylinder, {1, 2, 1}, 0.1f, 12});
    Mesh* c = Primitives::Get({PrimitiveType::Cylinder, {1, 3, 1}, 0.1f, 12});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(MeshLibrary::FindById(a->id), a);
    EXPECT_EQ(Primitives::Get({PrimitiveType::None}), nullptr);
}

// Boxes, cylinders and spheres of any size are one unit mesh a kind stretched by the renderer's
// mesh scale, so a room of boxes is one instanced run; shapes with corners keep meshes of their own.
TEST(PrimitivesTest, RenderersStretchOneUnitMeshForBoxesCylindersAndSpheres) {
    World world;
    struct Case {
        PrimitiveType type;
        bool shared;
    } cases[] = {{PrimitiveType::Box, true},
                 {PrimitiveType::Cylinder, true},
                 {PrimitiveType::Sphere, true},
                 {PrimitiveType::RoundedBox, false},
                 {PrimitiveType::Capsule, false}};
    for (const Case& c : cases) {
        auto* small = world.CreateObject("Small")->AddComponent<MeshRenderer>();
        auto* big = world.CreateObject("Big")->AddComponent<MeshRenderer>();
        small->primitive = big->primitive = c.type;
        small->size = {0.4f, 0.5f, 0.4f};
        big->size = {2.f, 3.f, 2.f};
        Mesh* a = small->ResolveMesh();
        Mesh* b = big->ResolveMesh();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a == b, c.shared) << EnumName(c.type);
        // What is drawn spans the size either way: the mesh's extent times the mesh scale.
        for (MeshRenderer* r : {small, big}) {
            Mesh* m = r->ResolveMesh();
            const Vec3 drawn = (m->boundsMax - m->boundsMin) * r->MeshScale();
            EXPECT_NEAR(drawn.y, r->size.y, 1e-4f) << EnumName(c.type);
            EXPECT_NEAR(drawn.x, r->size.x, 1e-4f) << EnumName(c.type);
        }
        // A new size takes effect on the next resolve.
        big->size = {1.f, 4.f, 1.f};
        Mesh* m = big->ResolveMesh();
        EXPECT_NEAR((m->boundsMax.y - m->boundsMin.y) * big->MeshScale().y, 4.f, 1e-4f) << EnumName(c.type);
    }
}

TEST(MeshAssetTest, ReadsPositionsSubmeshesAndComputesMissingNormals) {
    const char* text = R"({"positions":[0,0,0, 1,0,0, 0,1,0, 0,0,1],
                           "submeshes":[[0,2,1], [0,1,3]]})";
    // With no normals in the text, they come from the faces. The first, 0-2-1, has edges (0, 1, 0)
    // and (1, 0, 0), whose cross product is (0, 0, -1).
    Mesh* m = MeshLibrary::ParseJson("test/corner", text, "inline");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->subMeshes.size(), 2u);
    // Submeshes lie one after another in a single index list, so the second starts after the first
    // one's three indices.
    EXPECT_EQ(m->subMeshes[1].firstIndex, 3u);
    EXPECT_EQ(m->subMeshes[1].indexCount, 3u);
    // Vertex 2 belongs to the first face only, which faces -z.
    EXPECT_NEAR(m->vertices[2].normal.z, -1, 1e-5);
    EXPECT_EQ(MeshLibrary::Find("test/corner"), m);
    // Loading again under the same name replaces the data and bumps the version.
    uint32_t v = m->version;
    // The pointer stays the same across a reload, so a holder of the mesh must compare the version
    // to notice new data.
    EXPECT_EQ(MeshLibrary::ParseJson("test/corner", text, "inline"), m);
    EXPECT_GT(m->version, v);
}

// Each text has one fault, and must give null and a single error that names both the fault and the
// source passed as the last argument. Indices are checked at both ends: 7 is past the three
// vertices and -2 is below zero.
TEST(MeshAssetTest, BrokenAssetIsOneErrorLineAndNoMesh) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1,2,3]", "expected an object"},
        {R"({"positions":[0,0], "submeshes":[[0,0,0]]})", "positions"},
        {R"({"positions":[0,0,0], "normals":[0,1], "submeshes":[[0,0,0]]})", "normals"},
        {R"({"positions":[0,0,0, 1,0,0, 0,1,0]})", "submeshes"},
        {R"({"positions":[0,0,0, 1,0,0, 0,1,0], "submeshes":[[0,1]]})", "triangles"},
        {R"({"positions":[0,0,0, 1,0,0, 0,1,0], "submeshes":[[0,1,7]]})", "out of range"},
        {R"({"positions":[0,0,0, 1,0,0, 0,1,0], "submeshes":[[0,1,-2]]})", "out of range"},
    };
    for (const Case& c : cases) {
        // A new capture on each pass starts the error count from zero.
        LogCapture log;
        EXPECT_EQ(MeshLibrary::ParseJson("test/broken", c.text, "broken.json"), nullptr) << c.text;
        ASSERT_EQ(log.CountErrors(), 1u) << c.text;
        EXPECT_TRUE(log.Contains(c.error)) << log.Errors()[0];
        EXPECT_TRUE(log.Contains("broken.json")) << log.Errors()[0];
    }
    // None of the failed parses may leave an entry under the name they were given.
    EXPECT_EQ(MeshLibrary::Find("test/broken"), nullptr);
    LogCapture log;
    EXPECT_EQ(MeshLibrary::LoadJson("test/missing", "/nonexistent/mesh.json"), nullptr);
    EXPECT_EQ(log.CountErrors(), 1u);
}

}  // namespace

namespace {

// A throw-away assets folder for the resource loader.
class MeshResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("co_mesh_assets_" + std::to_string(::getpid()));
        // The folder must exist before Write runs, because std::ofstream does not create
        // directories.
        std::filesystem::create_directories(root / "Meshes");
        Write("Meshes/Wedge.json", R"({"$type": "Mesh", "positions": [0,0,0, 1,0,0, 0,1,0, 0,0,1],
                                       "submeshes": [[0,2,1], [0,1,3], [0,3,2]]})");
        Write("Meshes/Broken.json", R"({"$type": "Mesh", "positions": [0,0,0], "submeshes": [[0,0,9]]})");
        Resources::SetRoot(root);
        RegisterRenderTypes();
    }
    void TearDown() override {
        Resources::SetRoot(Resources::DefaultRoot());
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // when this returns.
    void Write(const char* rPath, const char* rText) { std::ofstream(root / rPath) << rText; }
    std::filesystem::path root;
};

// Resolves a good asset, a broken one and a path that leaves the assets folder. Both failures are
// resolved twice, and the second attempt must return null again without another error line.
TEST_F(MeshResourceTest, RendererFindsAMeshAssetByResourcePath) {
    World world;
    auto* mr = world.CreateObject("Wedge")->AddComponent<MeshRenderer>();
    mr->mesh = "Meshes/Wedge";
    Mesh* m = mr->ResolveMesh();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->subMeshes.size(), 3u);
    EXPECT_EQ(MeshLibrary::Find("Meshes/Wedge"), m);  // loaded once, then shared

    LogCapture log;
    mr->mesh = "Meshes/Broken";
    EXPECT_EQ(mr->ResolveMesh(), nullptr);
    EXPECT_TRUE(log.Contains("Meshes/Broken.json")) << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_TRUE(log.Contains("index out of range"));
    EXPECT_EQ(mr->ResolveMesh(), nullptr);
    EXPECT_EQ(log.CountErrors(), 1u);  // the loader's line, once
    // Drops the broken asset's error so that the count below covers the next name alone.
    log.Clear();
    mr->mesh = "../outside";
    EXPECT_EQ(mr->ResolveMesh(), nullptr);
    EXPECT_EQ(mr->ResolveMesh(), nullptr);
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("no mesh named '../outside'"));
}

}  // namespace
