// The worker drawn by the GL renderer offscreen in level scene "1", checked where a player looks:
// the face. With the screens closed over the first floor, the pixels around the head change
// between a fresh, a tired and a dead worker (and an asleep and a promoted one), at the phone
// size the face is made to read at.
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "game/screens/UIManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"
#include "game/worker/WorkerFace.h"
#include "tests/game/screens_gl/GamePicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;
using GameCore::Game::Character;
using GameCore::Game::EFaceMood;
using TestSupport::Rgba;

namespace {

class WorkerPicture : public PictureTest::GamePicture<::testing::Test> {
protected:
    int W() const override { return 540; }
    int H() const override { return 960; }

    void SetUp() override {
        PictureTest::GamePicture<::testing::Test>::SetUp();
        Launch();
        UI::Scripts::UIManager::Instance()->CloseAllView();  // nothing over the face
        world.RunFrames(2);
        worker = GameCore::Game::PlayerController::Instance()->Character();
        ASSERT_NE(worker, nullptr);
        head = world.FindObject("Player")->Find("Worker/Body/Hips/Torso/HeadPart")->GetTransform();
        face = head->GetObject()->Find("Face")->GetComponent<GameCore::Game::WorkerFace>();
        ASSERT_NE(face, nullptr);
        // The death's puff of smoke would hide the face; the face is what is looked at here.
        worker->deadEffect = {};
    }
    // The face's pixels: a box over the front of the head, where the camera sees it now.
    std::vector<Rgba> FacePixels() {
        Frame();
        const Vec3 c = Camera::Main()->WorldToScreenPoint(head->GetPosition());
        const Vec3 edge = Camera::Main()->WorldToScreenPoint(head->GetPosition() + Vec3(0.2f, 0, 0));
        const int r = int(std::abs(edge.x - c.x));
        std::vector<Rgba> out;
        for (int y = int(c.y) - r; y <= int(c.y) + r / 2; ++y)
            for (int x = int(c.x) - r; x <= int(c.x) + r; ++x) out.push_back(At(x, y));
        return out;
    }
    static int Changed(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60) ++n;
        return n;
    }
    // The worker resting at rFatigue, held there against the rest's recovery.
    void RestAt(float rFatigue) { worker->fatigueValue = rFatigue; }

    Character* worker = nullptr;
    Transform* head = nullptr;
    GameCore::Game::WorkerFace* face = nullptr;
};

}  // namespace

TEST_F(WorkerPicture, TheFaceChangesBetweenFreshTiredAndDead) {
    RestAt(0);
    const auto fresh = FacePixels();
    Save("face_fresh");
    EXPECT_EQ(face->Mood(), EFaceMood::Fresh);
    RestAt(95);
    const auto tired = FacePixels();
    Save("face_tired");
    EXPECT_EQ(face->Mood(), EFaceMood::Tired);
    worker->Dead();
    const auto dead = FacePixels();
    Save("face_dead");
    EXPECT_EQ(face->Mood(), EFaceMood::Dead);

    // A handful of the face's pixels is a dozen at this size: eyes narrowed to slits and a drooping
    // mouth change far more than that, and so do crosses for eyes.
    EXPECT_GT(Changed(fresh, tired), 25);
    EXPECT_GT(Changed(tired, dead), 25);
    EXPECT_GT(Changed(fresh, dead), 25);
}

TEST_F(WorkerPicture, ASleepingAndAPromotedWorkerShowTheirOwnFaces) {
    const auto fresh = FacePixels();
    worker->Sleep();
    world.RunFrames(1);
    const auto asleep = FacePixels();
    EXPECT_EQ(face->Mood(), EFaceMood::Asleep);
    EXPECT_GT(Changed(fresh, asleep), 15);
    worker->SleepTimeOver();
    worker->PlayTimeline();
    const auto happy = FacePixels();
    Save("face_promoted");
    EXPECT_EQ(face->Mood(), EFaceMood::Happy);
    EXPECT_GT(Changed(fresh, happy), 15);
}

// The worker stands in a soft shadow of his own: around his feet the floor is darker with it than
// without it, and nowhere lighter.
TEST_F(WorkerPicture, AShadowUnderTheWorkerDarkensTheFloorAroundHisFeet) {
    SceneObject* under = world.FindObject("Player")->Find("Worker/Shadow");
    ASSERT_NE(under, nullptr);
    auto* shadow = under->GetComponent<BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    const Vec3 centre = shadow->GetTransform()->GetPosition();
    // A ring inside the shadow's dark middle, wider than the worker's shoes.
    std::vector<Vec3> ring;
    for (int k = 0; k < 24; ++k) {
        const float a = float(k) * 6.2831853f / 24.f;
        ring.push_back(centre + Vec3(std::cos(a) * shadow->size.x, 0, std::sin(a) * shadow->size.y) * 0.22f);
    }
    auto pixels = [&] {
        Frame();
        std::vector<Rgba> out;
        for (const Vec3& p : ring) {
            const Vec3 s = Camera::Main()->WorldToScreenPoint(p);
            out.push_back(At(int(s.x), int(s.y)));
        }
        return out;
    };
    const auto with = pixels();
    Save("worker_shadow");
    shadow->SetEnabled(false);
    const auto without = pixels();
    int darker = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        EXPECT_LE(with[i].r + with[i].g + with[i].b, without[i].r + without[i].g + without[i].b) << "at " << i;
        darker += with[i].r + with[i].g + with[i].b < (without[i].r + without[i].g + without[i].b) * 0.85f;
    }
    // The desk's legs, the chair and the worker's own legs stand on part of the ring.
    EXPECT_GE(darker, int(ring.size()) / 3) << darker << " of " << ring.size();
}
