/*
 * Runs Dear ImGui on an SDL window and draws each control in a small ImGui window of its own. A
 * frame is beginFrame(), then the controls, then endFrame(); started_ marks that span, and outside
 * it a control draws nothing and returns false or the value it was given. item_ numbers the
 * controls in call order, so a control keeps its ImGui state between frames only while the
 * controls before it stay the same in number.
 */
#include "app/platform/imgui_layer.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cstring>
#include <vector>

namespace app {

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    // Stops the SDL back end from changing the mouse cursor, which stays in the game's hands.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    // Reverse order of the constructor: both back ends keep their data in the ImGui context, so it
    // must be destroyed last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::processEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

bool ImGuiLayer::wantsMouse() const { return ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::wantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

void ImGuiLayer::beginFrame(int frameWidth, int frameHeight,
                            const std::function<engine::Vec2(engine::Vec2)>& mouseInFrame) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // The back end measured the window; ImGui draws into the game's frame instead.
    io.DisplaySize = ImVec2(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    // Sizes are frame pixels already. A high-density window's ratio, say 2, would make ImGui draw
    // at twice the frame's size.
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui stores a hugely negative position when there is no mouse, and that must not be mapped
    // into the frame.
    if (io.MousePos.x > -1e30f && mouseInFrame) {
        const engine::Vec2 p = mouseInFrame({io.MousePos.x, io.MousePos.y});
        io.MousePos = ImVec2(p.x, p.y);
    }
    // NewFrame() reads the size and mouse position, so both have to be corrected before it.
    ImGui::NewFrame();
    item_ = 0;
    started_ = true;
}

void ImGuiLayer::endFrame() {
    if (!started_) return;
    started_ = false;
    ImGui::Render();
    // Draws into whichever framebuffer is bound, so the game's frame must still be bound here.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Each control of a developer screen sits in its own borderless window at its rectangle.
bool ImGuiLayer::beginItem(const engine::GuiRect& rect, const char* kind) {
    if (!started_) return false;
    char id[48];
    // ImGui shows nothing from "##" on but uses it as identity: a label followed by a button gives
    // "##label0" and "##button1".
    std::snprintf(id, sizeof id, "##%s%d", kind, item_++);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
    // At least one pixel each way, since ImGui takes a size of 0 as a request to fit the contents.
    ImGui::SetNextWindowSize(ImVec2(rect.width > 1 ? rect.width : 1, rect.height > 1 ? rect.height : 1));
    ImGui::SetNextWindowBgAlpha(0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    return true;
}

// Call only after beginItem() returned true: it closes that window and pops the two style values
// pushed there.
void ImGuiLayer::endItem() {
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void ImGuiLayer::label(const engine::GuiRect& rect, const std::string& text, int fontSize, const engine::Color& color) {
    if (!beginItem(rect, "label")) return;
    // A fontSize of 26 gives 26 / 13 = 2; zero or less keeps the normal size.
    const float scale = fontSize > 0 ? static_cast<float>(fontSize) / 13.0f : 1.0f;
    ImGui::SetWindowFontScale(scale);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    // The "%s" keeps percent signs in the text from being read as format codes.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
    endItem();
}

void ImGuiLayer::box(const engine::GuiRect& rect, const std::string& text) {
    if (!beginItem(rect, "box")) return;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
                        IM_COL32(20, 20, 30, 200), 4.0f);
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // Draw lists take frame coordinates, not window ones, hence rect.x. Text 80 wide in a box of
    // 200 starts 60 in.
    draw->AddText(ImVec2(rect.x + (rect.width - size.x) * 0.5f, rect.y + 4), IM_COL32_WHITE, text.c_str());
    endItem();
}

bool ImGuiLayer::button(const engine::GuiRect& rect, const std::string& text) {
    if (!beginItem(rect, "button")) return false;
    const bool clicked = ImGui::Button(text.c_str(), ImVec2(rect.width, rect.height));
    endItem();
    return clicked;
}

bool ImGuiLayer::toggle(const engine::GuiRect& rect, bool value, const std::string& text) {
    if (!beginItem(rect, "toggle")) return value;
    ImGui::Checkbox(text.c_str(), &value);
    endItem();
    return value;
}

std::string ImGuiLayer::textField(const engine::GuiRect& rect, const std::string& text) {
    if (!beginItem(rect, "field")) return text;
    // Room for typing: "abc" gets 259 bytes, so it can grow to 258 characters and a closing zero.
    // The buffer lasts for this call only, so the caller has to pass the returned text back in
    // next time.
    std::vector<char> buffer(text.size() + 256, '\0');
    std::memcpy(buffer.data(), text.data(), text.size());
    ImGui::SetNextItemWidth(rect.width);
    ImGui::InputText("##text", buffer.data(), buffer.size());
    endItem();
    return std::string(buffer.data());
}

}  // namespace app
