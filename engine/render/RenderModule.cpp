#include "engine/render/RenderModule.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace Engine {

namespace {

// "_Color" moved toward "_TintColor" by "_Amount" (0 to 1) times the tint's alpha, once a draw
// here rather than once a vertex on the GPU. Unset, the tint's alpha is 0: no tint.
Vec4 TintedColor(const Material& rMaterial) {
    const Color color = rMaterial.GetColor("_Color", Color(1, 1, 1));
    const float amount = rMaterial.GetFloat("_Amount");
    if (amount <= 0.f) return color.ToVec4();
    const Color tint = rMaterial.GetColor("_TintColor", Color(0, 0, 0, 0));
    const float t = std::min(amount, 1.f) * tint.a;
    // As GLSL's mix(x, y, t) = x * (1 - t) + y * t, which the shader used to do.
    const Vec3 rgb = Vec3(color.r, color.g, color.b) * (1.f - t) + Vec3(tint.r, tint.g, tint.b) * t;
    return {rgb, color.a};
}

}  // namespace

RenderModule::RenderModule(std::unique_ptr<RenderBackend> rBackend) : mBackend(std::move(rBackend)) {
    if (!mBackend) mBackend = std::make_unique<NullBackend>();
    mBackend->Init(mDisplay);
}

RenderModule::~RenderModule() = default;

void RenderModule::OnDisplayChanged(World&, const Display& rDisplay) {
    mDisplay = rDisplay;
    mBackend->SetDisplay(mDisplay);
    mRedraw = true;
}

bool RenderModule::InitGL() {
    if (dynamic_cast<GlBackend*>(mBackend.get())) return true;
    auto gl = std::make_unique<GlBackend>();
    if (!gl->Init(mDisplay)) return false;
    mBackend = std::move(gl);
    mBackend->SetRenderScale(mRenderScale);
    mRedraw = true;
    return true;
}

void RenderModule::ShutdownGL() {
    mBackend->Shutdown();
    mBackend = std::make_unique<NullBackend>();
    mRedraw = true;
}

void RenderModule::SetRenderScale(float rScale) {
    // The platform sets it with every display it publishes, before every frame: the same scale
    // again changes nothing on the screen.
    const float scale = std::clamp(rScale, GlBackend::kMinRenderScale, 1.f);
    if (scale == mRenderScale) return;
    mRenderScale = scale;
    mBackend->SetRenderScale(mRenderScale);
    mRedraw = true;
}

void RenderModule::AddUiPass(UiPass rPass, int rOrder) {
    auto after = std::upper_bound(mUiPasses.begin(), mUiPasses.end(), rOrder,
                                  [](int rNew, const OrderedUiPass& rOld) { return rNew < rOld.order; });
    mUiPasses.insert(after, {rOrder, std::move(rPass)});
}

bool RenderModule::ReadPixels(std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight) {
    return mBackend->ReadPixels(rRgba, rWidth, rHeight);
}

void RenderModule::OnRender(World& rWorld) {
    mDrawn = false;
    if (!drawFrames) return;
    // Collected into the slot that the frame drawn last does not hold, then compared with it.
    const int slot = 1 - mShown;
    Collect(rWorld, mFrames[slot]);
    if (skipUnchangedFrames && !mRedraw && mFrames[slot].SameContent(mFrames[mShown])) return;
    mBackend->Draw(mFrames[slot]);
    mShown = slot;
    mDrawn = true;
    mRedraw = false;
}

void RenderModule::Collect(World& rWorld, RenderFrame& f) {
    f.Clear();
    f.atlas = &FontAtlas::Shared();
    f.meshGeneration = MeshLibrary::Generation();

    Camera* cam = Camera::Main(&rWorld);
    if (cam) {
        f.hasCamera = true;
        f.view = cam->ViewMatrix();
        f.projection = cam->ProjectionMatrix();
        f.cameraPosition = cam->GetTransform()->GetPosition();
        f.clearSky = cam->clearMode == CameraClear::Sky;
        f.clearColor = cam->clearColor;
        f.skyTop = cam->skyTop;
        f.skyBottom = cam->skyBottom;
    } else {
        // No camera: the dusk sky alone, so an empty scene still looks like the game.
        f.clearSky = true;
        f.skyTop = Color::Hex("#2B3A67");
        f.skyBottom = Color::Hex("#F29E6D");
    }

    // No light: a light of the class's defaults, shining down and away from a camera at -z.
    static const Light kNoLight;
    const Light* light = Light::Main(&rWorld);
    f.lightDirection = light ? light->Direction() : glm::normalize(Vec3(0.35f, -0.8f, 0.5f));
    if (!light) light = &kNoLight;
    f.lightColor = light->color;
    f.lightIntensity = light->intensity;
    f.ambient = light->ambient;
    f.groundAmbient = light->groundAmbient;

    if (f.hasCamera) {
        const Frustum frustum = Frustum::FromViewProjection(f.projection * f.view);
        const Vec3 camForward = cam->GetTransform()->Forward();
        for (MeshRenderer* r : rWorld.Enlisted<MeshRenderer>()) {
            const MeshRenderer::Placement* placed = r->Place();
            if (!placed) continue;
            // What the camera cannot see costs neither its materials' lookups nor the GPU's time.
            if (!frustum.MayContain(placed->box)) continue;
            const Mesh* mesh = placed->mesh;
            const Mat4& model = placed->model;
            const float depth = glm::dot(placed->box.centre - f.cameraPosition, camForward);
            for (uint32_t sm = 0; sm < mesh->subMeshes.size(); ++sm) {
                // A submesh without its own slot takes the last material, like a single-material mesh.
                const Material* mat =
                    r->materials.empty() ? nullptr : &r->materials[std::min<size_t>(sm, r->materials.size() - 1)];
                MeshDraw d;
                d.meshId = mesh->id;
                d.subMesh = sm;
                d.model = model;
                d.depth = depth;
                if (mat) {
                    d.shader = FindShader(mat->shader, ShaderId::Lit);
                    if (d.shader != ShaderId::Lit && d.shader != ShaderId::Unlit) d.shader = ShaderId::Lit;
                    d.color = TintedColor(*mat);
                    d.params = Vec4(0, mat->GetFloat("_Emission"), 0, 0);
                }
                f.meshes.push_back(d);
            }
        }

        // Shadows lie on the surfaces under everything else that blends, so they go first.
        for (const BlobShadow* shadow : rWorld.Enlisted<BlobShadow>()) shadow->AppendQuad(f.sprites);
        // Particles and labels blend over the scene: far ones first so near ones cover them.
        Mat4 camToWorld = glm::inverse(f.view);
        Vec3 camRight = Vec3(camToWorld[0]), camUp = Vec3(camToWorld[1]);
        const auto& particles = rWorld.Enlisted<ParticleSystem>();
        const auto& texts = rWorld.Enlisted<TextMesh>();
        mBlended.clear();
        for (size_t i = 0; i < particles.size(); ++i)
            if (particles[i]->ParticleCount() > 0)
                mBlended.push_back(
                    {glm::dot(particles[i]->GetTransform()->GetPosition() - f.cameraPosition, camForward), uint32_t(i),
                     false});
        for (size_t i = 0; i < texts.size(); ++i)
            mBlended.push_back(
                {glm::dot(texts[i]->GetTransform()->GetPosition() - f.cameraPosition, camForward), uint32_t(i), true});
        std::sort(mBlended.begin(), mBlended.end(),
                  [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
        for (const Blended& b : mBlended) {
            if (b.isText)
                texts[b.index]->AppendQuads(f.sprites, camRight, camUp);
            else
                particles[b.index]->AppendQuads(f.sprites, camRight, camUp);
        }

        if (drawDebugLines)
            for (const DebugLine& l : rWorld.DebugLines()) {
                uint32_t c = PackColor(l.color);
                f.lines.push_back({l.from, c});
                f.lines.push_back({l.to, c});
            }
    }

    f.ui.Begin(mDisplay.CanvasScale(), mDisplay.width, mDisplay.height);
    for (OrderedUiPass& p : mUiPasses) p.pass(rWorld, f.ui);
}

}  // namespace Engine
