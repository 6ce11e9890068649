#include "engine/render/gl/FramePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr Color kNight = Color::FromBytes(0x0b, 0x0e, 0x20);
/// Models in the interface are lit from over the viewer's left shoulder.
constexpr Vec3 kTowardsStudioLight{-0.45f, 0.6f, -0.66f};

/// Calls `glViewport` or `glScissor` for a rectangle of the canvases' plane.
void SetPixels(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect area) {
    const Screen& screen = Use<Screen>();
    const Vec2 corner = glm::round(screen.CanvasPlaneToScreen(area.min));
    const Vec2 size = glm::max(glm::round(screen.CanvasPlaneToScreen(area.max)) - corner, 0.f);
    set(corner.x, corner.y, size.x, size.y);
}

void Clip(const std::optional<Rect>& area) {
    (area ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (area) SetPixels(glScissor, *area);
}

bool IsFlat(const DrawList::Entry& entry) { return std::holds_alternative<DrawList::Triangles>(entry.content); }

}  // namespace

void FramePainter::Paint(const InterfaceFrame& interface) {
    const Screen& screen = Use<Screen>();
    const Resolution size{screen.Width(), screen.Height()};
    if (!m_Plain || m_Plain->Size() != size) {
        m_Multisampled.emplace(size, gl::Target::Kind::Multisampled);
        m_Plain.emplace(size, gl::Target::Kind::Deep);
    }
    m_Gpu.BeginFrame();

    // Multisampling is dear and only the edges of solid models need it, so it ends after the last of them. Unless
    // models of the interface follow, the world's see-through things are laid over its resolved picture, whose depth
    // still hides them behind its models: they are soft, or faint, and their edges want no multisampling.
    const auto entries = interface.screen.Entries();
    const size_t deepCount = entries.rend() - std::find_if_not(entries.rbegin(), entries.rend(), IsFlat);
    const Ref<Camera> camera = Camera::Main();
    const bool hasDepth = camera || deepCount > 0;

    (hasDepth ? m_Multisampled : m_Plain)->Bind();
    Clip({});
    glViewport(0, 0, size.width, size.height);
    const Color background = camera ? camera->Background() : kNight;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::optional<RenderQueue> world;
    std::pair<DrawList, DrawList> flats;
    if (camera) {
        world = PaintWorld(*camera, interface);
        // Sets a driver that would wait for the end of the frame drawing the solid models while the see-through
        // things are sorted.
        m_Gpu.StartDrawing();
        flats = world->SortFlats();
    }
    if (world && deepCount > 0) {
        m_Gpu.Upload(flats);
        PaintOver(*world, flats, interface);
    }
    PaintEntries(interface.screen, entries.first(deepCount));
    // The driver must finish the solid models before it copies their picture. The see-through things are given to
    // it in the meantime.
    if (world && deepCount == 0) m_Gpu.Upload(flats);
    if (hasDepth) m_Multisampled->CopyTo(*m_Plain);
    m_Plain->Bind();
    if (world && deepCount == 0) PaintOver(*world, flats, interface);
    PaintEntries(interface.screen, entries.subspan(deepCount));
    Clip({});
}

RenderQueue FramePainter::PaintWorld(const Camera& camera, const InterfaceFrame& interface) {
    std::vector<const Object*> skipped = interface.screenRoots;
    for (const Camera* other : Camera::Enabled()) {
        if (other->Subject()) skipped.push_back(other->Subject().Get());
    }
    RenderQueue queue(camera.ViewFor(Use<Screen>().Aspect()), 0.f);
    SceneWalk walk(queue, skipped);
    for (const Object* root : World::Current().Roots()) walk.Visit(*root);
    m_Gpu.DrawSolids(queue, walk.FoundLight().value_or(Lighting()));
    return queue;
}

void FramePainter::PaintOver(const RenderQueue& world, const std::pair<DrawList, DrawList>& flats,
                             const InterfaceFrame& interface) {
    m_Gpu.DrawSeeThrough(world, flats);
    m_Gpu.Draw(interface.world, world.Eye());
}

void FramePainter::PaintEntries(const DrawList& list, std::span<const DrawList::Entry> entries) {
    const View view = View::Facing(Use<Screen>().CanvasArea());
    bool isUploaded = false;
    for (const auto& [content, clip] : entries) {
        Clip(clip);
        if (const auto* triangles = std::get_if<DrawList::Triangles>(&content)) {
            if (!std::exchange(isUploaded, true)) m_Gpu.Upload(list);
            m_Gpu.Draw(*triangles, view);
            continue;
        }
        isUploaded = false;
        if (const auto* picture = std::get_if<DrawList::Picture>(&content)) PaintPicture(*picture);
        if (const auto* models = std::get_if<DrawList::Models>(&content)) PaintModels(*models);
    }
}

void FramePainter::PaintPicture(const DrawList::Picture& picture) {
    const Ref<Object> subject = picture.camera->Subject();
    if (!subject || picture.area.IsEmpty()) return;
    RenderQueue queue(picture.camera->ViewFor(picture.area.Size().x / picture.area.Size().y), subject->Position().y);
    SetPixels(glViewport, picture.area);
    PaintInInterface(queue, *subject, picture.alpha);
    SetPixels(glViewport, Use<Screen>().CanvasArea());
}

void FramePainter::PaintModels(const DrawList::Models& models) {
    RenderQueue queue(View::Facing(Use<Screen>().CanvasArea()), std::nullopt);
    PaintInInterface(queue, *models.root, models.alpha);
}

void FramePainter::PaintInInterface(RenderQueue& queue, const Object& root, float alpha) {
    SceneWalk walk(queue);
    walk.Visit(root, {.tint = kWhite.WithAlpha(alpha)});
    if (queue.IsEmpty()) return;
    glClear(GL_DEPTH_BUFFER_BIT);
    m_Gpu.Draw(queue, walk.FoundLight().value_or(Lighting{queue.Eye().Rotation() * kTowardsStudioLight}));
}

}  // namespace engine
