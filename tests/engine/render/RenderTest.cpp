/*
 * Renders small scenes into a 180 by 320 window and judges them by the pixels read back, by the
 * number of draw calls, or by the vertices that the builders return. A typical test makes a
 * camera, makes objects from JSON and then asks the fixture what colour shows at a point of the
 * world. That question goes through the main camera, so a camera has to exist first. Particles and
 * trails change with time, so their tests tick before they look. The pacing test at the end needs
 * no world and feeds made-up clock times to a pacer.
 */
#include "engine/app/FramePacer.h"
#include "engine/app/Window.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Tint.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class RenderTest : public WorldTest {
protected:
    // Literals further down depend on this size: the middle of the picture is (90, 160), and a
    // canvas 1080 units wide has 6 units to a pixel.
    RenderTest() { Use<Screen>().SetDisplay({180, 320}); }

    // `fields` is pasted between the braces of the camera component, so it must be bare members
    // such as `"size": 5`, without braces of its own; left empty it gives a default camera. The
    // doubled braces are how fmt writes a literal one. From 10 up and 6 back, looking 60 degrees
    // down, the view axis meets the ground near z = -0.23, so the origin shows close to the
    // middle.
    Ref<Camera> MakeCamera(std::string_view fields = "") {
        return Make(fmt::format(R"({{"position": [0, 10, -6], "rotation": [60, 0, 0], "camera": {{{}}}}})", fields))
            ->GetComponent<Camera>();
    }

    /// Draws a frame, and reads it where the main camera shows a point.
    Pixel Seen(Vec3 point) {
        // The window is drawn anew here, so a change made since the last tick already shows.
        Use<Window>().Draw();
        const Bitmap picture = Use<Window>().ReadPixels();
        const Vec3 place = Camera::Main()->WorldToScreen(point);
        // Screen heights count up from the bottom while the rows of the bitmap count down from the
        // top, hence the flip.
        return picture.At(place.x, picture.height - place.y);
    }
};

TEST_F(RenderTest, ShapesFaceOutwardsAndFillTheUnitCube) {
    for (const auto& [value, shapeName] : EnumEntries<Shape>()) {
        const auto shape = static_cast<Shape>(value);
        for (const bool bevelled : {false, true}) {
            for (const bool coarse : {false, true}) {
                // Combinations that a shape does not offer are passed over, so a new shape is
                // covered as soon as it is in the enum.
                if ((bevelled && !TakesBevel(shape)) || (coarse && !HasCoarseForm(shape))) continue;
                const std::string name =
                    fmt::format("{}{}{}", shapeName, bevelled ? " (bevelled)" : "", coarse ? " (coarse)" : "");
                // The last argument keeps the corners of neighbouring faces apart; by default they
                // are shared. Both forms must have the same number of indices, since sharing saves
                // vertices and not triangles.
                const ShapeGeometry apart = BuildShape(shape, bevelled, coarse, true);
                for (const auto& [vertices, indices] : {apart, BuildShape(shape, bevelled, coarse)}) {
                    float volume = 0;
                    for (size_t i = 0; i < indices.size(); i += 3) {
                        const auto at = [&](int corner) {
                            // A corner lies at its position plus its inset times a width, tried
                            // here with 0.1, so a bevel that folds over itself would turn a face
                            // round and fail below.
                            const ShapeVertex& vertex = vertices.at(indices[i + corner]);
                            return vertex.position + vertex.inset * 0.1f;
                        };
                        // The last corner is the one whose normal the face is lit by.
                        const Vec3 normal = vertices[indices[i + 2]].normal;
                        // The cross product follows the winding, so a triangle wound the wrong way
                        // gives about -1. The limit of 0.99 lets the normal lean some 8 degrees
                        // from the face.
                        EXPECT_GT(Dot(Normalized(Cross(at(1) - at(0), at(2) - at(0))), normal), 0.99f) << name;
                        // Adds the signed volume of the tetrahedron between the origin and this
                        // triangle; over a closed surface the sum is the volume enclosed. For a
                        // unit cube about the origin, 12 triangles give 1/12 apiece, so 1. Faces
                        // turned inwards would subtract.
                        volume += Dot(at(0), Cross(at(1), at(2))) / 6;
                    }
                    // Sheets enclose nothing, so the volume is not asked of them.
                    const bool isSheet = shape == Shape::quad || shape == Shape::plane;
                    EXPECT_TRUE(isSheet || (volume > 0.15f && volume <= 1)) << name << " holds " << volume;
                    EXPECT_EQ(indices.size(), apart.indices.size()) << name;
                }
                if (shape != Shape::quad && shape != Shape::plane) {
                    EXPECT_LT(BuildShape(shape, bevelled, coarse).vertices.size(), apart.vertices.size() / 2)
                        << name << " shares few corners";
                }
                if (coarse) {
                    EXPECT_LT(apart.indices.size(), BuildShape(shape, bevelled, false, true).indices.size()) << name;
                }
            }
        }
    }
}

TEST_F(RenderTest, CameraConversionsAgreeWithEachOtherAndWithThePicture) {
    const Vec3 point{1.2f, 0, 2};
    Make(R"({"position": [1.2, 0, 2], "mesh": {"size": 0.5, "color": "#f00", "glow": 1}})");
    // The same checks run with the default lens and with an orthographic one.
    for (const char* lens : {"", R"("orthographic": true, "size": 5)"}) {
        const Ref<Camera> camera = MakeCamera(lens);
        const Vec3 onScreen = camera->WorldToScreen(point);
        // 90 and 160 are the middle of the display. The point lies to the right of the view axis
        // and beyond it, so it must appear right of the middle and above it.
        EXPECT_GT(onScreen.x, 90);
        EXPECT_GT(onScreen.y, 160);
        EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenRay(onScreen);
        // Going along the ray by the distance to the point must arrive at the point, which tests
        // its origin and its direction together.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
        EXPECT_EQ(Seen(point), (Pixel{255, 0, 0, 255}));
    }
}

TEST_F(RenderTest, ModelsHideTheFlatThingsBehindThemButNotThoseBeforeThem) {
    // The model stands at the origin, so the normalized camera position is the direction from the
    // model to the eye.
    const Vec3 towardsEye = Normalized(MakeCamera()->Position());
    Make(R"({"mesh": {"color": "#f00", "glow": 1}})");
    const Ref<Object> square =
        Make(R"({"sprite": {"sprite": "fx/square", "color": "#0f0", "size": 1, "facing": "camera"}})");
    // At -1.5 the square is behind the model and at 1.5 before it. At 0 it cuts through the
    // model's middle, where the near side of the model still has to hide it.
    for (const float towards : {-1.5f, 0.f, 1.5f}) {
        square->SetPosition(towardsEye * towards);
        const Pixel seen = Seen(kZero);
        EXPECT_EQ(seen.g > 200, towards > 0) << towards;
        EXPECT_EQ(seen.r == 255, towards <= 0) << towards;
    }
}

TEST_F(RenderTest, ATintActsOnAWholeModelAndCanBeUndone) {
    const Ref<Camera> camera = MakeCamera();
    // The mesh sits on a child and is mirrored by a negative scale, while the tint is put on the
    // parent: it has to reach down the tree and cope with the mirroring.
    const Ref<Object> model =
        Make(R"({"children": {"Arm": {"scale": [-1, 1, 1], "mesh": {"color": "#0f0", "glow": 1}}}})");
    Tint& tint = Tint::Of(*model);
    tint.SetFlash({1, 0, 0});
    EXPECT_GT(Seen(kZero).r, 100);
    tint.SetFlash(kClear);
    tint.SetMaterial(Material{.color = {0, 0, 1}, .glow = 1});
    EXPECT_EQ(Seen(kZero), (Pixel{0, 0, 255, 255}));
    // An empty material lifts the override, and the green of the mesh itself returns.
    tint.SetMaterial({});
    EXPECT_EQ(Seen(kZero), (Pixel{0, 255, 0, 255}));
    tint.SetAlpha(0);
    EXPECT_EQ(Seen(kZero), Pixel::From(camera->Background()));
}

TEST_F(RenderTest, ModelsAndCameraPicturesTakeTheirTurnInTheInterface) {
    MakeCamera();
    // "Front" is listed last and has to cover the models, while "Back" is listed first and has to
    // stay behind them. "Studio" is shown through "Eye" and not by the main camera.
    Make(R"({"children": {
        "Studio": {"position": [0, 0, 2], "mesh": {"size": 2, "color": "#0f0", "glow": 1}},
        "Eye": {"position": [0, 0, -6], "camera": {"subject": "#Studio"}},
        "Screen": {"canvas": {}, "children": {
            "Back": {"rect": {"size": [1080, 600]}, "image": {"color": "#f00"}},
            "Chest": {"rect": {"at": [-300, 0]}, "models": {}, "children": {"Box": {"mesh": {"size": 200, "color": "#00f", "glow": 1}}}},
            "Hero": {"rect": {"at": [300, 0], "size": 400}, "cameraImage": {"camera": "Eye"}},
            "Front": {"rect": {"size": [1080, 40]}, "image": {}}}}}})");
    Tick();
    Use<Window>().Draw();
    const Bitmap picture = Use<Window>().ReadPixels();
    // Takes canvas units from the centre, y upwards, to pixels: (-300, 50) becomes (90 - 50, 160 -
    // 8) = (40, 152).
    const auto at = [&](int x, int y) { return picture.At(90 + x / 6, 160 - y / 6); };
    // The bar "Front" reaches 20 units up and down, so a height of 50 clears it but stays on the
    // box, which reaches 100.
    EXPECT_EQ(at(-300, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(300, 50), (Pixel{0, 255, 0, 255}));
    // The picture reaches up to 200, so 180 is inside it but above the green cube, and the red of
    // "Back" must come through.
    EXPECT_EQ(at(300, 180), (Pixel{255, 0, 0, 255})) << "a picture has no background of its own";
    EXPECT_EQ(at(-300, 0), Pixel::From(kWhite));
    // "Back" ends at a height of 300, so 400 lies outside the interface images.
    EXPECT_EQ(at(0, 400), Pixel::From(Camera::Main()->Background())) << "the main camera sees neither model";
}

TEST_F(RenderTest, ThousandsOfPrimitivesShareAFewDrawCallsAndUnseenOnesCostNone) {
    MakeCamera();
    // 25 * 50 places with four parts make 5000 primitives, and the four draw calls expected are
    // one for each part.
    const Ref<Object> crowd = Make(R"({"mesh": {"count": [25, 1, 50], "step": 0.1, "size": 0.05, "parts": [
        {}, {"shape": "ball"}, {"shape": "cone"}, {"shape": "cylinder", "color": "#f008"}]}})");
    Use<Window>().Draw();
    EXPECT_EQ(Use<Window>().DrawCalls(), 4);
    // Moved far to the side, the whole crowd is out of view and must not cost a single call.
    crowd->SetPosition({100, 0, 0});
    Use<Window>().Draw();
    EXPECT_EQ(Use<Window>().DrawCalls(), 0);
}

TEST_F(RenderTest, ABandLeavesOutOnlyThePointsThatChangeNothing) {
    const View view = MakeCamera()->ViewFor(Use<Screen>().Aspect());
    // Lays seven points along 3 units, shifts the middle one by `bend`, narrows the width from 0.3
    // to 0.3 * `taper`, and returns how many pieces are left of the six possible.
    const auto pieces = [&](float bend, float taper) {
        std::vector<RenderQueue::RibbonPoint> points;
        for (int i = 0; i <= 6; ++i) {
            const float along = i / 6.f;
            points.push_back({{along * 3, 0, i == 3 ? bend : 0}, Lerp(0.3f, 0.3f * taper, along), kWhite, along});
        }
        RenderQueue band(view, 0.f);
        band.AddRibbon(points, Material{}, 0);
        // A piece is a quad of two triangles, so six vertices.
        return band.SortFlats().second.Vertices().size() / 6;
    };
    EXPECT_EQ(pieces(0, 1), 1u);
    EXPECT_EQ(pieces(0.001f, 1), 1u) << "a bend far smaller than the width does not show";
    EXPECT_GT(pieces(0.1f, 1), 1u) << "a bend that shows is kept";
    EXPECT_GT(pieces(0, 0.2f), 2u) << "one long piece of a narrowing band would bend its texture";
}

TEST_F(RenderTest, TheArenaTakesFewDrawCalls) {
    ASSERT_TRUE(Scenes::Load("Arena"));
    RunFor(0.5f);
    Use<Window>().Draw();
    // The lower bound keeps the test from passing on a scene that drew next to nothing.
    EXPECT_THAT(Use<Window>().DrawCalls(), testing::AllOf(testing::Gt(5), testing::Lt(20)));
}

TEST_F(RenderTest, EmittersBurstFlowStopAndLeaveTheGamesChanceAlone) {
    MakeCamera();
    Random::Seed(7);
    // The first value after the seed is noted, and the seed is set again. The emitter must not
    // draw from this stream, or the value read after its burst would differ.
    const float undisturbed = Random::Value();
    Random::Seed(7);
    const Ref<Object> object = Make(R"({"particles": {"burst": 10, "rate": 60, "life": 1, "speed": [1, 2]}})");
    const Ref<ParticleEmitter> emitter = object->GetComponent<ParticleEmitter>();
    Tick(30);
    // 10 from the burst and 60 a second for 30 ticks, which is half a second, make 40.
    EXPECT_NEAR(emitter->ParticleCount(), 40, 1);
    Use<Window>().Draw();
    EXPECT_EQ(Random::Value(), undisturbed);

    emitter->Stop();
    Tick(10);
    // Stopping ends the flow but not the particles: the oldest are 40 ticks old, short of their
    // 60, so the number stays. The 60 ticks that follow outlast them all.
    EXPECT_NEAR(emitter->ParticleCount(), 40, 1);
    Tick(60);
    EXPECT_EQ(emitter->ParticleCount(), 0);

    emitter->Play();
    Tick(20);
    object->SetActive(false);
    object->SetActive(true);
    Tick();
    // 10 from a new burst and 1 from a tick of flow; the particles from before the deactivation
    // must be gone.
    EXPECT_NEAR(emitter->ParticleCount(), 11, 1) << "from a pool, it starts afresh";
}

TEST_F(RenderTest, AClearedTrailLeavesNoStreak) {
    const Pixel background = Pixel::From(MakeCamera()->Background());
    const Ref<Object> shot = Make(R"({"position": [0, 0, -2], "trail": {"width": 1, "time": 1}})");
    Tick();
    // The jump from z = -2 to 2 draws the trail across the origin, where the pixel is read.
    shot->SetPosition({0, 0, 2});
    Tick();
    EXPECT_NE(Seen(kZero), background);
    shot->GetComponent<TrailRenderer>()->Clear();
    // No tick comes between, so clearing has to take effect by the next draw.
    EXPECT_EQ(Seen(kZero), background);
}

TEST_F(RenderTest, SpritesKnowTheirMeasuresAndFillWholePixels) {
    Content::Put("sprites/test/panel.svg", R"(<svg stroke-width="3" width="50" height="33" data-border="1 2 3 4">
        <rect width="50" height="33" fill="#f00"/></svg>)");
    const Sprite sprite = Sprite::Load("test/panel");
    EXPECT_EQ(sprite.Name(), "panel");
    EXPECT_EQ(sprite.Size(), Vec2(50, 33));
    EXPECT_EQ(sprite.Border(), (SpriteBorder{1, 2, 3, 4}));

    const auto [page, uv] = sprite.Region();
    // Sprites share a page, so a sprite loaded later lands on the same texture as this one.
    EXPECT_EQ(page, Sprite::Load("fx/glow").Region().texture);
    // Both axes are scaled by the width, which counts on a square page. Half a pixel back from the
    // region's edge is its outermost pixel, which must be fully red and not blended with what lies
    // around it.
    const Vec2 corner = Vec2(uv.max.x, uv.min.y) * static_cast<float>(page->Pixels().width) - 0.5f;
    EXPECT_EQ(page->Pixels().At(corner.x, corner.y), (Pixel{255, 0, 0, 255}));
    EXPECT_THROW(Sprite::Load("test/missing"), ContentError);
}

TEST_F(RenderTest, BadDownloadsAreNoSprite) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero bytes inside these literals; as plain C strings they would
    // end at the first one.
    for (const auto bytes : {""sv, "<html>"sv, "\xff\xd8\xff"sv, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1"sv,
                             "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0"sv}) {
        EXPECT_FALSE(Sprite::FromBytes(bytes));
    }
}

TEST(FramePacerTest, GivesSixtyTicksASecondAtAnyFrameRateButDoesNotRaceAfterAStall) {
    for (const int framesPerSecond : {20, 60, 144}) {
        // The clock starts at 0 and runs for ten seconds, so about 600 ticks are due at any rate:
        // three a frame at 20 frames a second, and none in many frames at 144.
        FramePacer pacer(0);
        int ticks = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
            ticks += pacer.TakeDueTicks(1.0 * frame / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 3) << framesPerSecond;
        // The leap from 10 to 60 seconds is worth 3000 ticks. Both calls together must stay below
        // 12, so the backlog is dropped and not carried over.
        EXPECT_LT(pacer.TakeDueTicks(60) + pacer.TakeDueTicks(60.01), 12);
    }
}

}  // namespace
}  // namespace engine
