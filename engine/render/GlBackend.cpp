#include "engine/render/GlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlAtlasTexture.h"
#include "engine/render/GlSceneTarget.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>

namespace Engine {

namespace {

GLuint Compile(GLenum rType, const char* rSource, const char* rName) {
    GLuint s = glCreateShader(rType);
    glShaderSource(s, 1, &rSource, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::ErrorFormat("Render: shader '{}' does not compile: {}", rName, log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* rVertex, const char* rFragment, const char* rName) {
    GLuint vs = Compile(GL_VERTEX_SHADER, rVertex, rName);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, rFragment, rName);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::ErrorFormat("Render: program '{}' does not link: {}", rName, log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The backend's programs, each with one slot in State::programs and its sources in SourceOf.
// Draws pick theirs through MeshProgramFor and UiProgramFor.
enum ProgramId : uint8_t {
    kLit,
    kLitFaceted,
    kUnlit,
    kSky,
    kSprite,
    kLine,
    kUi,
    kUiTextured,
    kUiSolid,
    kUiSolidShaped,
    kUiMask,
    kUpscale,
    kProgramCount
};

struct ProgramSource {
    const char *vertex = nullptr, *fragment = nullptr, *name = "?";
};

// A switch rather than an array, so the compiler names a program left without its sources.
ProgramSource SourceOf(ProgramId rId) {
    switch (rId) {
        case kLit:
            return {GlShaders::kLitVertex, GlShaders::kLitFragment, "Lit"};
        case kLitFaceted:
            return {GlShaders::kLitFacetedVertex, GlShaders::kUnlitFragment, "Lit (faceted)"};
        case kUnlit:
            return {GlShaders::kUnlitVertex, GlShaders::kUnlitFragment, "Unlit"};
        case kSky:
            return {GlShaders::kSkyVertex, GlShaders::kColorFragment, "Sky"};
        case kSprite:
            return {GlShaders::kSpriteVertex, GlShaders::kSpriteFragment, "Sprite"};
        case kLine:
            return {GlShaders::kLineVertex, GlShaders::kColorFragment, "Line"};
        case kUi:
            return {GlShaders::kUiVertex, GlShaders::kUiFragment, "UI/Default"};
        case kUiTextured:
            return {GlShaders::kUiVertex, GlShaders::kUiTexturedFragment, "UI/Default (inside)"};
        case kUiSolid:
            return {GlShaders::kUiVertex, GlShaders::kColorFragment, "UI/Default (solid inside)"};
        case kUiSolidShaped:
            return {GlShaders::kUiVertex, GlShaders::kUiSolidShapedFragment, "UI/Default (solid rim)"};
        case kUiMask:
            return {GlShaders::kUiVertex, GlShaders::kUiMaskFragment, "UI/CircleMask"};
        case kUpscale:
            return {GlShaders::kUpscaleVertex, GlShaders::kUpscaleFragment, "Upscale"};
        case kProgramCount:
            break;
    }
    return {};
}

// The program a mesh draw of rShader is drawn with; a faceted mesh (Mesh::faceted) is lit once a vertex.
constexpr ProgramId MeshProgramFor(ShaderId rShader, bool rFaceted) {
    return rShader == ShaderId::Unlit ? kUnlit : rFaceted ? kLitFaceted : kLit;
}

// The program a UI batch is drawn with: the circle mask, or the default's variant for its fill.
constexpr ProgramId UiProgramFor(ShaderId rShader, UiFill rFill) {
    if (rShader == ShaderId::UiCircleMask) return kUiMask;
    switch (rFill) {
        case UiFill::Solid:
            return kUiSolid;
        case UiFill::Textured:
            return kUiTextured;
        case UiFill::SolidShaped:
            return kUiSolidShaped;
        case UiFill::Shaped:
            break;
    }
    return kUi;
}

// A program is linked when it is first drawn with: on a software driver compiling and linking
// one costs up to a millisecond even from the driver's shader cache (the process's first, several),
// and a frame that has no particles, lines or masks should not pay for theirs before it is shown.
// A program that does not link is reported once and its draws are left out.
struct Program {
    GLuint id = 0;
    GLint viewProjection = -1, lightDirection = -1, lightColor = -1, ambient = -1, groundAmbient = -1;
    GLint top = -1, bottom = -1, atlas = -1, atlasV = -1, screen = -1, mask = -1;
    ProgramSource source;
    bool tried = false;

    // Links on the first call (a failure is reported then, once); false while it cannot draw.
    bool Ready() {
        if (!tried) {
            tried = true;
            id = Link(source.vertex, source.fragment, source.name);
            if (id) Locate();
        }
        return id != 0;
    }
    void Locate() {
        viewProjection = glGetUniformLocation(id, "uViewProjection");
        lightDirection = glGetUniformLocation(id, "uLightDirection");
        lightColor = glGetUniformLocation(id, "uLightColor");
        ambient = glGetUniformLocation(id, "uAmbient");
        groundAmbient = glGetUniformLocation(id, "uGroundAmbient");
        top = glGetUniformLocation(id, "uTop");
        bottom = glGetUniformLocation(id, "uBottom");
        atlas = glGetUniformLocation(id, "uAtlas");
        atlasV = glGetUniformLocation(id, "uAtlasV");
        screen = glGetUniformLocation(id, "uScreen");
        mask = glGetUniformLocation(id, "uMask");
    }
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint32_t version = 0;
};

struct Instance {
    float model[16];
    float normal[9];
    float color[4];
    float params[4];
};

// Grows a buffer object to hold rBytes and fills it; orphaning the old storage each frame keeps
// the driver from waiting on the previous frame's draws.
void Upload(GLenum rTarget, GLuint rBuffer, size_t& rCapacity, const void* rData, size_t rBytes) {
    glBindBuffer(rTarget, rBuffer);
    if (rBytes > rCapacity) rCapacity = std::max(rBytes, rCapacity * 2);
    glBufferData(rTarget, GLsizeiptr(rCapacity), nullptr, GL_STREAM_DRAW);
    if (rBytes) glBufferSubData(rTarget, 0, GLsizeiptr(rBytes), rData);
}

}  // namespace

struct GlBackend::State {
    bool ready = false;
    int width = 1, height = 1;                            // the game's area
    int fbWidth = 0, fbHeight = 0, areaX = 0, areaY = 0;  // the framebuffer around it (0: the area's size)
    Program programs[kProgramCount];                      // by ProgramId
    float renderScale = 1.f;
    GlSceneTarget sceneTarget;
    GLuint emptyVao = 0;
    GLuint instanceVbo = 0;
    size_t instanceCap = 0;
    GLuint spriteVao = 0, spriteVbo = 0, quadIbo = 0;
    size_t spriteCap = 0;
    uint32_t quadIboQuads = 0;
    GLuint lineVao = 0, lineVbo = 0;
    size_t lineCap = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    size_t uiCap = 0, uiIdxCap = 0;
    GlAtlasTexture atlas;
    std::vector<GpuMesh> meshes;          // by mesh id - 1
    std::vector<uint32_t> order, sorted;  // scratch: frame mesh draws sorted
    struct Run {
        float nearest;
        uint32_t first, end;  // in order: the draws sorted by (shader, mesh, submesh, depth), then front to back
    };
    std::vector<Run> runs;
    std::vector<Instance> instances;
    std::vector<uint32_t> quadIndices;
    // One fence per frame still being drawn, oldest first (see WaitForFrameSlot).
    GLsync frameFences[GlBackend::kFramesInFlight] = {};
    int fencesPending = 0;
    std::function<void(const PassMark&)> probe;  // see SetPassProbe
};

GlBackend::GlBackend() : mState(std::make_unique<State>()) {}

// GL objects die with their context; Shutdown() frees them earlier while the context lives.
GlBackend::~GlBackend() = default;

void GlBackend::Shutdown() {
    State& s = *mState;
    if (!s.ready) return;
    ReleaseFences();
    for (auto& m : s.meshes) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
    }
    s.meshes.clear();
    const GLuint vaos[] = {s.emptyVao, s.spriteVao, s.lineVao, s.uiVao};
    glDeleteVertexArrays(GLsizei(std::size(vaos)), vaos);
    const GLuint bufs[] = {s.instanceVbo, s.spriteVbo, s.quadIbo, s.lineVbo, s.uiVbo, s.uiIbo};
    glDeleteBuffers(GLsizei(std::size(bufs)), bufs);
    s.atlas.Release();
    s.sceneTarget.Release();
    for (Program& p : s.programs)
        if (p.id) glDeleteProgram(p.id);
    *mState = State{};
}

bool GlBackend::Init(const Display& rDisplay) {
    State& s = *mState;
    SetDisplay(rDisplay);
    if (s.ready) return true;
    GlApi::PrepareLoader();
    int version = GlApi::ContextVersion();
    if (version == 0) {
        Log::Error("Render: no current GL context; cannot start the GL renderer");
        return false;
    }
    if (GlApi::IsDesktopGl() ? version < 33 : version < 30) {
        Log::ErrorFormat("Render: the GL context is version {}.{}; OpenGL ES 3.0 is needed", version / 10,
                         version % 10);
        return false;
    }
    for (uint8_t id = 0; id < kProgramCount; ++id) s.programs[id].source = SourceOf(ProgramId(id));
    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceVbo);

    glGenVertexArrays(1, &s.spriteVao);
    glGenBuffers(1, &s.spriteVbo);
    glGenBuffers(1, &s.quadIbo);
    glBindVertexArray(s.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.spriteVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), (void*)offsetof(SpriteVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), (void*)offsetof(SpriteVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex), (void*)offsetof(SpriteVertex, rgba));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.quadIbo);

    glGenVertexArrays(1, &s.lineVao);
    glGenBuffers(1, &s.lineVbo);
    glBindVertexArray(s.lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.lineVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), (void*)offsetof(LineVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex), (void*)offsetof(LineVertex, rgba));

    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glGenBuffers(1, &s.uiIbo);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiIbo);
    struct {
        GLuint loc;
        GLint n;
        GLenum type;
        GLboolean norm;
        size_t off;
    } uiAttrs[] = {
        {0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position)},
        {1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv)},
        {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, rgba)},
        {3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local)},
        {4, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, half)},
        {5, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, radius)},
        {6, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, softness)},
    };
    for (auto& a : uiAttrs) {
        glEnableVertexAttribArray(a.loc);
        glVertexAttribPointer(a.loc, a.n, a.type, a.norm, sizeof(UiVertex), (void*)a.off);
    }
    glBindVertexArray(0);

    s.ready = true;
    return true;
}

void GlBackend::WarmDriver() {
    GlApi::PrepareLoader();
    if (GlApi::ContextVersion() == 0) return;
    // The sky's program needs no vertex buffer: one triangle of it into a one-pixel target starts
    // both the compiler and the code generator.
    const ProgramSource sky = SourceOf(kSky);
    const GLuint program = Link(sky.vertex, sky.fragment, sky.name);
    if (!program) return;
    GlSceneTarget target;
    if (target.Bind(1, 1)) {
        GLuint vao = 0;
        glViewport(0, 0, 1, 1);
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
        glUseProgram(0);
        glBindVertexArray(0);
        glDeleteVertexArrays(1, &vao);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        target.Release();
    }
    glDeleteProgram(program);
}

void GlBackend::ClearDefaultFramebuffer(const Color& rColor, int rWidth, int rHeight) {
    GlApi::PrepareLoader();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, std::max(1, rWidth), std::max(1, rHeight));
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(rColor.r, rColor.g, rColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

int GlBackend::LargestFramebufferSide() {
    GlApi::PrepareLoader();
    GLint viewport[2] = {0, 0}, renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    return std::max(1, std::min({viewport[0], viewport[1], renderbuffer, texture}));
}

void GlBackend::SetDisplay(const Display& rDisplay) {
    mState->width = std::max(1, rDisplay.width);
    mState->height = std::max(1, rDisplay.height);
    mState->fbWidth = std::max(0, rDisplay.framebufferWidth);
    mState->fbHeight = std::max(0, rDisplay.framebufferHeight);
    mState->areaX = std::max(0, rDisplay.gameX);
    mState->areaY = 0;
}

void GlBackend::SetRenderScale(float rScale) { mState->renderScale = std::clamp(rScale, kMinRenderScale, 1.f); }

void GlBackend::SetPassProbe(std::function<void(const PassMark&)> rProbe) { mState->probe = std::move(rProbe); }

void GlBackend::Mark(const PassMark& rMark) {
    if (!mState->probe) return;
    glFinish();
    mState->probe(rMark);
}

namespace {

// Fills a mesh's buffers and describes its vertices, with the per-instance attributes that
// BindInstances points, to the bound vertex array.
void FillMeshBuffers(const GpuMesh& rMesh, const MeshVertex* rVertices, size_t rVertexCount, const uint32_t* rIndices,
                     size_t rIndexCount) {
    glBindBuffer(GL_ARRAY_BUFFER, rMesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(rVertexCount * sizeof(MeshVertex)), rVertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, rMesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(rIndexCount * 4), rIndices, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
    for (GLuint loc = 3; loc <= 11; ++loc) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
}

GpuMesh* Prepare(std::vector<GpuMesh>& rMeshes, const Mesh& rMesh) {
    if (rMesh.indices.empty()) return nullptr;
    if (rMeshes.size() < rMesh.id) rMeshes.resize(rMesh.id);
    GpuMesh& g = rMeshes[rMesh.id - 1];
    if (g.version == rMesh.version) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    FillMeshBuffers(g, rMesh.vertices.data(), rMesh.vertices.size(), rMesh.indices.data(), rMesh.indices.size());
    glBindVertexArray(0);
    g.version = rMesh.version;
    return &g;
}

// Points the instance attributes of the bound VAO at instance rFirst of the instance buffer.
void BindInstances(size_t rFirst) {
    size_t base = rFirst * sizeof(Instance);
    const GLsizei stride = sizeof(Instance);
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + offsetof(Instance, model) + c * 16));
    for (int c = 0; c < 3; ++c)
        glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride,
                              (void*)(base + offsetof(Instance, normal) + c * 12));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + offsetof(Instance, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + offsetof(Instance, params)));
}

void SetVec3(GLint rLoc, const Color& c, float rScale = 1.f) {
    if (rLoc >= 0) glUniform3f(rLoc, c.r * rScale, c.g * rScale, c.b * rScale);
}

}  // namespace

// Nothing else bounds how many frames the driver queues: offscreen there is no swap interval,
// and a software driver that draws slower than frames come keeps every queued frame's memory
// (gigabytes within a minute). Each frame ends with a fence; before a frame is drawn while
// kFramesInFlight earlier ones are still pending, the oldest is waited for.
void GlBackend::WaitForFrameSlot() {
    State& s = *mState;
    if (s.fencesPending < kFramesInFlight) return;
    GLsync oldest = s.frameFences[0];
    GlApi::WaitForFence(oldest);
    glDeleteSync(oldest);
    std::move(s.frameFences + 1, s.frameFences + s.fencesPending, s.frameFences);
    s.frameFences[--s.fencesPending] = nullptr;
}

void GlBackend::ReleaseFences() {
    State& s = *mState;
    for (int i = 0; i < s.fencesPending; ++i) glDeleteSync(s.frameFences[i]);
    s.fencesPending = 0;
}

// Runs of one (shader, mesh, submesh) stay single instanced draws; the runs go nearest first and
// the instances of a run near to far, so that the depth test rejects most hidden fragments before
// they are shaded.
void GlBackend::SortFrontToBack(const std::vector<MeshDraw>& rMeshes) {
    State& s = *mState;
    s.order.resize(rMeshes.size());
    for (uint32_t i = 0; i < s.order.size(); ++i) s.order[i] = i;
    std::sort(s.order.begin(), s.order.end(), [&](uint32_t a, uint32_t b) {
        const MeshDraw &x = rMeshes[a], &y = rMeshes[b];
        if (x.shader != y.shader) return x.shader < y.shader;
        if (x.meshId != y.meshId) return x.meshId < y.meshId;
        if (x.subMesh != y.subMesh) return x.subMesh < y.subMesh;
        if (x.depth != y.depth) return x.depth < y.depth;
        return a < b;
    });
    s.runs.clear();
    for (uint32_t i = 0; i < s.order.size();) {
        const MeshDraw& d = rMeshes[s.order[i]];
        uint32_t j = i + 1;
        while (j < s.order.size()) {
            const MeshDraw& e = rMeshes[s.order[j]];
            if (e.shader != d.shader || e.meshId != d.meshId || e.subMesh != d.subMesh) break;
            ++j;
        }
        s.runs.push_back({d.depth, i, j});
        i = j;
    }
    std::sort(s.runs.begin(), s.runs.end(), [](const State::Run& a, const State::Run& b) {
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.first < b.first;
    });
    // Each run now names its place in the new order.
    s.sorted.clear();
    for (State::Run& r : s.runs) {
        const uint32_t first = uint32_t(s.sorted.size());
        s.sorted.insert(s.sorted.end(), s.order.begin() + r.first, s.order.begin() + r.end);
        r.first = first;
        r.end = uint32_t(s.sorted.size());
    }
    s.order.swap(s.sorted);
}

void GlBackend::Draw(const RenderFrame& rFrame) {
    State& s = *mState;
    mStats = {};
    if (!s.ready) return;
    WaitForFrameSlot();
    Mark({"start", ""});
    const int fbWidth = s.fbWidth > 0 ? s.fbWidth : s.width, fbHeight = s.fbHeight > 0 ? s.fbHeight : s.height;
    const bool pillarbox = fbWidth != s.width || fbHeight != s.height;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!s.atlas.IsCurrent() && (!rFrame.sprites.empty() || !rFrame.ui.Vertices().empty()))
        s.atlas.Update(mStats.atlasRowsUploaded, mStats.atlasTexelsUploaded);
    Mark({"atlas", ""});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (pillarbox) {
        DrawPillarbox(rFrame, fbWidth, fbHeight);
        Mark({"pillarbox", s.programs[kSky].source.name});
    }
    const bool scaled = BindSceneTarget();
    // The sky is still to be drawn under the meshes unless the pillarbox pass already covered
    // the game's area with it.
    const bool skyUnderMeshes = rFrame.clearSky && (scaled || !pillarbox);
    ClearScene(rFrame, scaled, pillarbox, skyUnderMeshes);
    Mark({"clear", ""});

    const float atlasV = s.atlas.VScale();

    const Mat4 viewProjection = rFrame.projection * rFrame.view;
    if (skyUnderMeshes) {
        DrawSkyUnderMeshes(rFrame);
        Mark({"sky", s.programs[kSky].source.name});
    }
    if (rFrame.hasCamera && !rFrame.meshes.empty()) DrawMeshes(rFrame, viewProjection);
    if (rFrame.hasCamera && !rFrame.lines.empty()) {
        DrawLines(rFrame, viewProjection);
        Mark({"lines", s.programs[kLine].source.name});
    }
    if (rFrame.hasCamera && rFrame.sprites.size() >= 4) {
        DrawSprites(rFrame, viewProjection, atlasV);
        Mark({"sprites", s.programs[kSprite].source.name});
    }
    if (scaled) {
        DrawUpscaledScene();
        Mark({"upscale", s.programs[kUpscale].source.name});
    }
    if (!rFrame.ui.Indices().empty()) DrawUi(rFrame.ui, atlasV);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    s.frameFences[s.fencesPending++] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    mStats.framesInFlight = s.fencesPending;
}

// Each step draws nothing (all vertices at one point, into a one-pixel viewport) with the state
// and into the framebuffer of one kind of draw of Draw, so the driver builds that draw's program
// and the pipeline state a software driver compiles on its first draw. The kinds every frame has
// go first. Uses nothing outside the backend: the world may be being prepared on another thread.
void GlBackend::WarmUp(const std::function<bool()>& rKeepGoing) {
    State& s = *mState;
    if (!s.ready) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!s.atlas.Texture()) s.atlas.StandIn();
    bool scaled = false;  // whether the world's passes went into the smaller scene target
    RenderFrame frame;    // a sky and one sprite quad, all at the centre
    frame.sprites.resize(4);
    const std::function<void()> steps[] = {
        [&] {
            scaled = WarmUpInto(true);
            WarmUpMeshes(true);
        },
        [&] {
            scaled = WarmUpInto(true);
            WarmUpMeshes(false);
        },
        [&] {
            scaled = WarmUpInto(true);
            DrawSkyUnderMeshes(frame);
        },
        [&] { WarmUpUi(false, UiFill::Solid); },
        [&] { WarmUpUi(false, UiFill::SolidShaped); },
        [&] { WarmUpUi(false, UiFill::Shaped); },
        [&] { WarmUpUi(false, UiFill::Textured); },
        [&] { WarmUpUi(true, UiFill::Textured); },
        [&] { WarmUpUi(true, UiFill::Shaped); },
        [&] {
            scaled = WarmUpInto(true);
            DrawSprites(frame, Mat4(1.f), 1.f);
        },
        // Over the window's whole game area, which the first frame draws again.
        [&] {
            if (scaled && s.programs[kUpscale].Ready()) DrawUpscaledScene();
        },
    };
    for (const auto& step : steps) {
        if (!rKeepGoing()) break;
        step();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    mStats = {};
}

// A one-pixel viewport in the framebuffer a kind of draw goes to: the world's passes into the
// scene target at a reduced render scale (then true), the UI always into the window's.
bool GlBackend::WarmUpInto(bool rScene) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool scaled = rScene && BindSceneTarget();
    glViewport(0, 0, 1, 1);
    return scaled;
}

// One instanced triangle of the lit program, its vertices and instance laid out as DrawMeshes
// lays out a mesh's, from buffers made for it and freed again.
void GlBackend::WarmUpMeshes(bool rFaceted) {
    State& s = *mState;
    Program& lit = s.programs[MeshProgramFor(ShaderId::Lit, rFaceted)];
    if (!lit.Ready()) return;
    BeginMeshes();
    GpuMesh point;
    glGenVertexArrays(1, &point.vao);
    glGenBuffers(1, &point.vbo);
    glGenBuffers(1, &point.ibo);
    glBindVertexArray(point.vao);
    const MeshVertex vertices[3] = {};
    const uint32_t indices[3] = {0, 1, 2};
    FillMeshBuffers(point, vertices, 3, indices, 3);
    Instance instance{};
    Upload(GL_ARRAY_BUFFER, s.instanceVbo, s.instanceCap, &instance, sizeof instance);
    BindInstances(0);
    const Mat4 identity(1.f);
    glUseProgram(lit.id);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, &identity[0][0]);
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &point.vao);
    glDeleteBuffers(1, &point.vbo);
    glDeleteBuffers(1, &point.ibo);
    glDisable(GL_CULL_FACE);
}

// One UI triangle of a fill, sampled with or without the atlas's mip levels, into the window.
void GlBackend::WarmUpUi(bool rMipmapped, UiFill rFill) {
    WarmUpInto(false);
    const std::vector<UiVertex> vertices(3);
    const std::vector<uint32_t> indices = {0, 1, 2};
    UiBatch batch;
    batch.indexCount = 3;
    batch.mipmapped = rMipmapped;
    batch.fill = rFill;
    DrawUiBatches(vertices, indices, {batch}, 1.f);
}

void GlBackend::DrawSky(const RenderFrame& rFrame) {
    State& s = *mState;
    if (!s.programs[kSky].Ready()) return;
    glUseProgram(s.programs[kSky].id);
    SetVec3(s.programs[kSky].top, rFrame.skyTop);
    SetVec3(s.programs[kSky].bottom, rFrame.skyBottom);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++mStats.drawCalls;
}

// A window wider than the game: the sides around the game's area show the sky (or the clear
// colour), drawn once over the whole framebuffer before the game's area.
void GlBackend::DrawPillarbox(const RenderFrame& rFrame, int rFbWidth, int rFbHeight) {
    glViewport(0, 0, rFbWidth, rFbHeight);
    glClearColor(rFrame.clearColor.r, rFrame.clearColor.g, rFrame.clearColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (rFrame.clearSky) {
        glDisable(GL_DEPTH_TEST);
        DrawSky(rFrame);
    }
}

// Below a render scale of 1 the world goes into a smaller target, stretched over the game's
// area before the UI is drawn at full resolution. True when the scene is drawn into that target;
// the viewport is set either way.
bool GlBackend::BindSceneTarget() {
    State& s = *mState;
    const int sceneWidth = std::max(1, int(std::lround(s.width * s.renderScale)));
    const int sceneHeight = std::max(1, int(std::lround(s.height * s.renderScale)));
    bool scaled = sceneWidth != s.width || sceneHeight != s.height;
    scaled = scaled && s.programs[kUpscale].Ready() && s.sceneTarget.Bind(sceneWidth, sceneHeight);
    if (scaled)
        glViewport(0, 0, sceneWidth, sceneHeight);
    else
        glViewport(s.areaX, s.areaY, s.width, s.height);
    return scaled;
}

void GlBackend::ClearScene(const RenderFrame& rFrame, bool rScaled, bool rPillarbox, bool rSkyUnderMeshes) {
    if (rSkyUnderMeshes) {
        // The sky covers every pixel, so the colour is not cleared; its
        // old contents are declared undefined, which spares a tiled GPU reading them back.
        const GLenum colour = rScaled ? GL_COLOR_ATTACHMENT0 : GL_COLOR;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colour);
        glClear(GL_DEPTH_BUFFER_BIT);
    } else if (rScaled || !rPillarbox) {
        glClearColor(rFrame.clearColor.r, rFrame.clearColor.g, rFrame.clearColor.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void GlBackend::BeginMeshes() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our view mirrors z (see Camera::ViewMatrix), which turns outward-facing triangles
    // clockwise on screen.
    glFrontFace(GL_CW);
}

void GlBackend::DrawMeshes(const RenderFrame& rFrame, const Mat4& rViewProjection) {
    State& s = *mState;
    BeginMeshes();
    SortFrontToBack(rFrame.meshes);
    s.instances.resize(rFrame.meshes.size());
    for (size_t i = 0; i < s.order.size(); ++i) {
        const MeshDraw& draw = rFrame.meshes[s.order[i]];
        Instance& instance = s.instances[i];
        std::memcpy(instance.model, &draw.model[0][0], sizeof instance.model);
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(draw.model)));
        std::memcpy(instance.normal, &normal[0][0], sizeof instance.normal);
        std::memcpy(instance.color, &draw.color[0], sizeof instance.color);
        std::memcpy(instance.params, &draw.params[0], sizeof instance.params);
    }
    Upload(GL_ARRAY_BUFFER, s.instanceVbo, s.instanceCap, s.instances.data(), s.instances.size() * sizeof(Instance));

    const Program* current = nullptr;
    for (const State::Run& run : s.runs) {
        const MeshDraw& draw = rFrame.meshes[s.order[run.first]];
        const Mesh* mesh = MeshLibrary::FindById(draw.meshId);
        GpuMesh* gpuMesh = mesh ? Prepare(s.meshes, *mesh) : nullptr;
        Program& program = s.programs[MeshProgramFor(draw.shader, mesh && mesh->faceted)];
        if (gpuMesh && draw.subMesh < mesh->subMeshes.size() && program.Ready()) {
            if (&program != current) {
                current = &program;
                glUseProgram(program.id);
                glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &rViewProjection[0][0]);
                if (program.lightDirection >= 0)
                    glUniform3f(program.lightDirection, rFrame.lightDirection.x, rFrame.lightDirection.y,
                                rFrame.lightDirection.z);
                SetVec3(program.lightColor, rFrame.lightColor, rFrame.lightIntensity);
                SetVec3(program.ambient, rFrame.ambient);
                SetVec3(program.groundAmbient, rFrame.groundAmbient);
            }
            glBindVertexArray(gpuMesh->vao);
            glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
            BindInstances(run.first);
            const SubMesh& subMesh = mesh->subMeshes[draw.subMesh];
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(subMesh.indexCount), GL_UNSIGNED_INT,
                                    (void*)(size_t(subMesh.firstIndex) * 4), GLsizei(run.end - run.first));
            ++mStats.drawCalls;
            Mark({"meshes", program.source.name, int(&run - s.runs.data()), draw.meshId, int(run.end - run.first)});
        }
    }
    mStats.meshInstances = int(rFrame.meshes.size());
    glDisable(GL_CULL_FACE);
}

// Before the meshes, over every pixel and with no depth test. Drawn after them on the far plane
// it would shade only the pixels they leave, but a software rasteriser tests and interpolates every
// pixel all the same, and a fragment that fails the depth test costs it nearly what a drawn one
// does: the sky first is about half the cost (a GPU that hides overdrawn fragments pays neither).
void GlBackend::DrawSkyUnderMeshes(const RenderFrame& rFrame) {
    glDisable(GL_DEPTH_TEST);
    DrawSky(rFrame);
}

void GlBackend::DrawLines(const RenderFrame& rFrame, const Mat4& rViewProjection) {
    State& s = *mState;
    if (!s.programs[kLine].Ready()) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.programs[kLine].id);
    glUniformMatrix4fv(s.programs[kLine].viewProjection, 1, GL_FALSE, &rViewProjection[0][0]);
    glBindVertexArray(s.lineVao);
    Upload(GL_ARRAY_BUFFER, s.lineVbo, s.lineCap, rFrame.lines.data(), rFrame.lines.size() * sizeof(LineVertex));
    glDrawArrays(GL_LINES, 0, GLsizei(rFrame.lines.size()));
    ++mStats.drawCalls;
}

void GlBackend::DrawSprites(const RenderFrame& rFrame, const Mat4& rViewProjection, float rAtlasV) {
    State& s = *mState;
    if (!s.programs[kSprite].Ready()) return;
    const uint32_t quads = uint32_t(rFrame.sprites.size() / 4);
    glBindVertexArray(s.spriteVao);
    if (quads > s.quadIboQuads) {
        const uint32_t quadCapacity = std::max(quads, s.quadIboQuads * 2);
        s.quadIndices.resize(size_t(quadCapacity) * 6);
        for (uint32_t quad = 0; quad < quadCapacity; ++quad) {
            const uint32_t kCorners[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; ++i) s.quadIndices[quad * 6 + i] = quad * 4 + kCorners[i];
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.quadIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.quadIndices.size() * 4), s.quadIndices.data(),
                     GL_STATIC_DRAW);
        s.quadIboQuads = quadCapacity;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.programs[kSprite].id);
    glUniformMatrix4fv(s.programs[kSprite].viewProjection, 1, GL_FALSE, &rViewProjection[0][0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.atlas.Texture());
    glUniform1i(s.programs[kSprite].atlas, 0);
    glUniform1f(s.programs[kSprite].atlasV, rAtlasV);
    Upload(GL_ARRAY_BUFFER, s.spriteVbo, s.spriteCap, rFrame.sprites.data(),
           rFrame.sprites.size() * sizeof(SpriteVertex));
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++mStats.drawCalls;
    mStats.sprites = int(quads);
    glDepthMask(GL_TRUE);
}

// The smaller scene target stretched over the game's area in the window's framebuffer.
void GlBackend::DrawUpscaledScene() {
    State& s = *mState;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(s.areaX, s.areaY, s.width, s.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(s.programs[kUpscale].id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.sceneTarget.Texture());
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++mStats.drawCalls;
}

void GlBackend::DrawUi(const UiDrawList& rUi, float rAtlasV) {
    DrawUiBatches(rUi.Vertices(), rUi.Indices(), rUi.Batches(), rAtlasV);
    mStats.uiTriangles = int(rUi.Indices().size() / 3);
}

void GlBackend::DrawUiBatches(const std::vector<UiVertex>& rVertices, const std::vector<uint32_t>& rIndices,
                              const std::vector<UiBatch>& rBatches, float rAtlasV) {
    State& s = *mState;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(s.uiVao);
    Upload(GL_ARRAY_BUFFER, s.uiVbo, s.uiCap, rVertices.data(), rVertices.size() * sizeof(UiVertex));
    Upload(GL_ELEMENT_ARRAY_BUFFER, s.uiIbo, s.uiIdxCap, rIndices.data(), rIndices.size() * 4);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.atlas.Texture());
    const Program* current = nullptr;
    GLuint sampler = 0;  // 0: the texture's own filtering, with its mip levels
    for (const UiBatch& batch : rBatches) {
        Program& program = s.programs[UiProgramFor(batch.shader, batch.fill)];
        if (batch.indexCount == 0 || !program.Ready()) continue;
        if (const GLuint wanted = batch.mipmapped ? 0 : s.atlas.Level0Sampler(); wanted != sampler) {
            sampler = wanted;
            glBindSampler(0, sampler);
        }
        if (&program != current) {
            current = &program;
            glUseProgram(program.id);
            glUniform2f(program.screen, float(s.width), float(s.height));
            if (program.atlas >= 0) glUniform1i(program.atlas, 0);
            if (program.atlasV >= 0) glUniform1f(program.atlasV, rAtlasV);
        }
        if (program.mask >= 0) glUniform3f(program.mask, batch.mask.x, batch.mask.y, batch.mask.z);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT, (void*)(size_t(batch.firstIndex) * 4));
        ++mStats.drawCalls;
        Mark({"ui", program.source.name, int(&batch - rBatches.data())});
    }
    if (sampler) glBindSampler(0, 0);
}

void GlBackend::Finish() {
    if (!mState->ready) return;
    glFinish();
    ReleaseFences();  // all of them have passed
}

bool GlBackend::ReadPixels(std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight) {
    State& s = *mState;
    if (!s.ready) return false;
    // The whole framebuffer, as the window shows it (a pillarbox's sides included).
    const int fw = s.fbWidth > 0 ? s.fbWidth : s.width, fh = s.fbHeight > 0 ? s.fbHeight : s.height;
    rWidth = fw;
    rHeight = fh;
    rRgba.resize(size_t(fw) * fh * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint multisampled = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &multisampled);
    // A multisampled window is read as it is shown: its samples resolved into a plain buffer of
    // the same format (reading it directly gives one sample of each pixel, without the smoothing).
    GLuint resolved = 0, colour = 0;
    if (multisampled) {
        GLint alpha = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, alpha > 0 ? GL_RGBA8 : GL_RGB8, fw, fh);
        glGenFramebuffers(1, &resolved);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, fw, fh, 0, 0, fw, fh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, rRgba.data());
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &resolved);
        glDeleteRenderbuffers(1, &colour);
    }
    // GL rows run bottom-up; images run top-down.
    size_t row = size_t(fw) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < fh / 2; ++y) {
        uint8_t* a = &rRgba[size_t(y) * row];
        uint8_t* b = &rRgba[size_t(fh - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return glGetError() == GL_NO_ERROR;
}

}  // namespace Engine
