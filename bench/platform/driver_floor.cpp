// What no first frame of the game's world can do without, whatever the game does: the bare
// program's window and context, then one draw with each of the three programs every world frame
// draws with (the lit meshes, the sky behind them, the UI over them), each in the state the game
// draws it in, and the present. On a software driver those draws compile their pipelines, which
// the driver does for each context; nothing else of the game is here (no atlas, no scene, no
// assets). Prints the monotonic time of the present as firstFrameNs, like the bare program.
// "--offscreen" uses SDL's offscreen driver.
#include "bench/platform/BareWindow.h"
#include "engine/render/GlShaders.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <utility>

namespace {

GLuint Link(const char* rVertex, const char* rFragment) {
    GLuint program = glCreateProgram();
    for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, rVertex}, std::pair{GL_FRAGMENT_SHADER, rFragment}}) {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok ? program : 0;
}

// One triangle with rProgram and no vertex buffer: every attribute keeps its default.
bool DrawWith(GLuint rProgram) {
    if (!rProgram) return false;
    glUseProgram(rProgram);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::BareWindow bare(argc > 1 && !std::strcmp(argv[1], "--offscreen"));
    if (!bare.Ok()) return 1;
    using namespace Engine::GlShaders;
    GLuint vao = 0, texture = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glViewport(0, 0, 540, 960);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    bool drawn = DrawWith(Link(kLitVertex, kLitFragment));
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    drawn = DrawWith(Link(kSkyVertex, kColorFragment)) && drawn;
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The UI samples a texture with trilinear filtering, as it does the atlas; here one texel.
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    drawn = DrawWith(Link(kUiVertex, kUiFragment)) && drawn;
    if (!drawn) return 1;
    SDL_GL_SwapWindow(bare.window);
    BenchSupport::PrintTime("firstFrameNs");
    glDeleteTextures(1, &texture);
    glDeleteVertexArrays(1, &vao);
    return 0;
}
