/*
 * Checks how JSON templates are loaded, cloned, derived from one another and rejected. Cannon and
 * Salvo describe their fields to the loader and between them cover an enum, a nested struct, an
 * object reference, a list of templates and a bound operation. The fixture registers Cannon before
 * it defines the turret, and the tests then load, instantiate or extend that turret.
 */
#include "engine/scene/Templates.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Caliber { SMALL, LARGE };

struct Salvo {
    static void Describe(Fields<Salvo>& fields) {
        fields("count", &Salvo::count);
        fields("muzzle", &Salvo::muzzle);
    }

    int count = 1;
    Ref<Object> muzzle;
};

struct Cannon : Component {
    static void Describe(Fields<Cannon>& fields) {
        fields("caliber", &Cannon::caliber);
        fields("range", &Cannon::range);
        fields("salvos", &Cannon::salvos);
        fields("ammo", &Cannon::ammo);
        fields("onEmpty", &Cannon::onEmpty);
        fields.Operation("SetRange", &Cannon::SetRange);
    }

    void SetRange(float value) { range = value; }
    // A throw here rejects the template while it loads, and its text ends the logged error.
    void Validate() const override {
        if (range < 0) throw ContentError("the range is negative");
    }

    Caliber caliber = Caliber::SMALL;
    float range = 0;
    std::vector<Salvo> salvos;
    std::vector<Template> ammo;
    Operation onEmpty;
};

class TemplatesTest : public WorldTest {
protected:
    TemplatesTest() {
        Register<Cannon>();
        // The let fills $reach, so the range is 5. "#Tip" names an object inside the template
        // itself, and onEmpty binds a call together with its argument.
        Define("Test/Turret", R"j({ "let": { "reach": 5 }, "tag": "Enemy",
            "components": { "Cannon": { "range": "$reach", "salvos": [{ "count": 3, "muzzle": "#Tip" }],
                                        "onEmpty": "SetRange(9)" } },
            "children": { "Barrel": { "position": [0, 1, 0], "children": { "Tip": {} } }, "Flag": {} } })j");
    }
};

TEST_F(TemplatesTest, ReferencesAndOperationsFollowTheClone) {
    const Template turret = Templates::Load("Test/Turret");
    // Cloning through a component clones the whole object it sits on. The second is a clone of a
    // clone, so its references have been moved twice.
    const Ref<Cannon> first = Instantiate(turret->GetComponent<Cannon>());
    const Ref<Cannon> second = Instantiate(first);

    EXPECT_EQ(second->salvos.at(0).count, 3);
    // The muzzle must lie in the second clone's own tree, not in the first's or the template's.
    EXPECT_EQ(second->salvos.at(0).muzzle, second->GetObject().Child("Barrel/Tip"));
    // The operation acts on its own clone: the range becomes 9 here, while the first clone and the
    // template keep 5.
    second->onEmpty();
    EXPECT_EQ(second->range, 9);
    EXPECT_EQ(first->range, 5);
    EXPECT_EQ(turret->GetComponent<Cannon>()->range, 5);
    EXPECT_FALSE(turret->IsActive());
}

TEST_F(TemplatesTest, ABaseIsOverriddenAtAnyDepth) {
    // Left overrides the let of its base, so $reach gives 8, and the null removes Flag. Right
    // builds on Left as changed and adds just a position.
    const Ref<Object> fort = Make(R"({ "children": {
        "Left": { "base": "Test/Turret", "let": { "reach": 8 }, "components": { "Cannon": { "caliber": "LARGE" } },
                  "children": { "Barrel": { "scale": 2 }, "Flag": null } },
        "Right": { "base": "#Left", "position": [4, 0, 0] } } })");

    const Ref<Cannon> right = fort->Child("Right")->GetComponent<Cannon>();
    EXPECT_EQ(right->range, 8);
    EXPECT_EQ(right->caliber, Caliber::LARGE);
    EXPECT_TRUE(right->HasTag("Enemy"));
    EXPECT_FALSE(fort->Descendant("Flag"));
    // 4 comes from Right's position and 1 from the barrel's; the tip adds nothing.
    EXPECT_EQ(right->salvos.at(0).muzzle->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(right->salvos.at(0).muzzle->WorldScale(), Vec3(2));
}

TEST_F(TemplatesTest, AFolderListsFilesAndSetMembersInNameOrderAndMayHoldItsLister) {
    // One .set file defines a template for each of its keys. Numbers in names are compared as
    // numbers, which puts Shell2, from a file of its own, between Shell1 and Shell10.
    Define("Test/Ammo/Shells.set", R"({ "Shell10": {}, "Shell1": {} })");
    Define("Test/Ammo/Shell2", R"({ "components": { "Cannon": { "ammo": "Test/Ammo/*" } } })");

    std::vector<std::string> names;
    for (const Template& shell : Templates::Load("Test/Ammo/Shell2")->GetComponent<Cannon>()->ammo) {
        names.push_back(shell->Name());
    }
    EXPECT_THAT(names, ElementsAre("Shell1", "Shell2", "Shell10"));
}

TEST_F(TemplatesTest, ABrokenTemplateNamesItsFilePathAndField) {
    // 4294967297 is 2^32 + 1, which would wrap to 1 in a 32-bit count. "#Tip" is ambiguous because
    // B, based on A, has a Tip as well.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "components": { "Canon": {} } })", "Gun: Canon is an unknown class"},
        {R"({ "components": { "Cannon": { "rnage": 1 } } })", "Gun: Cannon.rnage is an unknown field"},
        {R"({ "components": { "Cannon": { "range": -1 } } })", "Gun: Cannon is wrong: the range is negative"},
        {R"({ "components": { "Cannon": { "caliber": "HUGE" } } })", "caliber must be one of SMALL LARGE"},
        {R"({ "components": { "Cannon": { "salvos": [{ "count": 1.5 }] } } })", "salvos[0].count must be a whole"},
        {R"({ "components": { "Cannon": { "salvos": [{ "count": 4294967297 }] } } })", "count is out of range"},
        {R"({ "components": { "Cannon": { "ammo": ["#Nothing"] } } })", "ammo[0] \"#Nothing\" names no object"},
        {R"({ "components": { "Cannon": { "ammo": ["../../secret"] } } })", "ammo[0] names the unknown template"},
        {R"({ "components": { "Cannon": { "onEmpty": "Reload" } } })", "onEmpty names the unknown operation"},
        {R"({ "components": { "Cannon": { "ammo": ["#Tip"] } },
              "children": { "A": { "children": { "Tip": {} } }, "B": { "base": "#A" } } })",
         "\"#Tip\" could be"},
        {R"({ "position": [1, 2] })", "Gun: position must have 3 items"},
        {R"({ "scale": "$size" })", "Gun: no let gives \"$size\""},
        {R"({ "base": "Test/Nothing" })", "Gun: base names the unknown template"},
        {R"({ "base": "Test/Broken" })", "is its own base"},
        {R"(7)", "Gun: an object must be a map"},
        {R"({ "tag": )", "parse error"},
    };
    for (const auto& [gun, message] : cases) {
        m_World.emplace();
        // The doubled braces are literal ones to fmt; the single pair takes the case's text.
        Define("Test/Broken", fmt::format(R"({{ "children": {{ "Gun": {} }} }})", gun));
        EXPECT_FALSE(Templates::Load("Test/Broken"));
        // Exactly one error is expected per case, naming both the file and the fault.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("templates/Test/Broken.json"), HasSubstr(message))));
        Tick();
    }
}

}  // namespace
}  // namespace engine
