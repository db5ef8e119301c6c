/*
 * Writes small JSON scenes into a temporary folder, loads them into a world and checks either the
 * objects that come out or the messages of a refused load. The fixture owns the folder and
 * supplies worlds with the Door component type registered, which has to happen before a scene that
 * names Door is loaded. Successful loads cover references, templates, includes and amendments;
 * refused ones cover bad values, broken files, deep nesting and over-long names. Most message
 * texts are compared literally, so rewording one in the loader means changing it here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
struct Note {
    std::string text;
};
} // namespace

// A small asset kind of the test's own, so that asset names are checked as a clip's would be.
template <> struct engine::AssetTraits<Note> {
    static constexpr const char* kind = "note";
    static constexpr const char* folder = "notes";
    static constexpr const char* extension = ".txt";
    // Reads one whitespace-delimited word. The result is non-null even if the file cannot be
    // opened, so an error about a note has to come from the code that looks up its name.
    static std::shared_ptr<Note> load(const std::filesystem::path& file, std::string&) {
        auto n = std::make_shared<Note>();
        std::ifstream(file) >> n->text;
        return n;
    }
};

namespace {

// Has a field for each kind of value the scenes fill in: numbers, a flag, text, a vector,
// references to an object and to a component, a list of references, a method binding and an asset.
class Door : public Component {
public:
    float speed = 2;
    int count = 0;
    bool locked = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    Handle<GameObject> target;
    Handle<Door> partner;
    std::vector<Handle<Transform>> points;
    MethodBinding onOpen;
    AssetRef<Note> note;
    // Not registered as a field in world(), so a scene cannot set it and a true value proves that
    // awake() ran.
    bool awoken = false;
    void awake() override { awoken = true; }
    void open() {}
};

// Gives a test its own folder and the tools to fill it. Scene files go in the scenes subfolder,
// and a load names them without the .json extension.
class SceneFiles : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("vexa_scene_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left its folder behind, and process ids are
        // reused, so start from an empty one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is complete before
        // a load reads it. An existing file is replaced, which the case loops rely on.
        std::ofstream(dir / "scenes" / name) << text;
    }
    // Builds a world on this test's folder with Door registered under the name the scenes use. The
    // chain ties JSON keys to members, so a new Door member stays unknown to the loader until it
    // is added here.
    std::unique_ptr<World> world() {
        auto w = std::make_unique<World>(WorldConfig{dir, 1});
        // Refused loads are expected in these tests, so the log is kept off stderr.
        w->log().setStderrEnabled(false);
        w->types()
            .add<Door>("Door")
            .field("speed", &Door::speed)
            .field("count", &Door::count)
            .field("locked", &Door::locked)
            .field("label", &Door::label)
            .field("offset", &Door::offset)
            .field("target", &Door::target)
            .field("partner", &Door::partner)
            .field("points", &Door::points)
            .field("onOpen", &Door::onOpen)
            .field("note", &Door::note)
            .method("open", &Door::open);
        return w;
    }
    // Spells a scene file's path as the loader's messages do, so that expected messages can be
    // built from it.
    std::string file(const std::string& name) { return (dir / "scenes" / name).string(); }
};

} // namespace

TEST_F(SceneFiles, LoadsObjectsFieldsReferencesTemplatesAndIncludes) {
    write("rooms.json", R"({"objects": [{"name": "Hall", "tag": "golv", "static": true,
        "children": [{"name": "P1", "position": [1, 0, 0]}, {"name": "P2"}]}]})");
    // Front refers to Back, which comes later in the list, and to children of Hall in the included
    // file, so references can be resolved only once those objects are known. The @ prefix makes a
    // reference name a template instead of a scene object.
    write("main.json", R"({
      "include": ["rooms.json"],
      "templates": [{"name": "Noise", "components": [{"type": "Door", "count": 4}]}],
      "objects": [
        {"name": "Front", "position": [0, 1, 2], "rotation": [0, 90, 0], "layer": 3,
         "components": [{"type": "Door", "speed": 4.5, "count": 2, "locked": true,
                         "label": "main", "offset": [1, 2, 3], "target": "@Noise",
                         "partner": "Back", "points": ["Hall/P1", "Hall/P2"],
                         "onOpen": {"target": "Back", "component": "Door", "method": "open"}}]},
        {"name": "Back", "active": false, "components": [{"type": "Door", "enabled": false}]}
      ]})");
    auto w = world();
    std::vector<std::string> errors;
    // The text after << is evaluated only on failure, and a failure might come without a message,
    // hence the check for an empty list.
    ASSERT_TRUE(w->loadSceneNow("main", &errors)) << (errors.empty() ? "" : errors[0]);
    GameObject* front = w->find("Front");
    ASSERT_NE(front, nullptr);
    auto* d = front->getComponent<Door>();
    EXPECT_EQ(d->speed, 4.5f);
    EXPECT_EQ(d->count, 2);
    EXPECT_TRUE(d->locked);
    EXPECT_EQ(d->label, "main");
    EXPECT_EQ(front->layer(), 3);
    EXPECT_EQ(d->target.get(), w->findTemplate("Noise"));
    // findByPath is needed here because find passes over inactive objects.
    EXPECT_EQ(d->partner.get(), w->findByPath("Back")->getComponent<Door>());
    ASSERT_EQ(d->points.size(), 2u);
    // Hall has no position in its file, so P1's local x of 1 is also its world x.
    EXPECT_EQ(d->points[0]->position().x, 1.0f);
    EXPECT_TRUE(d->awoken);
    EXPECT_EQ(w->find("Back"), nullptr); // inactive
    EXPECT_FALSE(w->findByPath("Back")->getComponent<Door>()->enabled());
    EXPECT_TRUE(w->find("Hall")->isStatic());
    EXPECT_EQ(w->find("Noise"), nullptr); // templates are not in the scene
    auto& copy = w->instantiate(*w->findTemplate("Noise"), {0, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(copy.getComponent<Door>()->count, 4);
    // The bound Door is disabled and sits on an inactive object, yet invoking its method must not
    // throw.
    EXPECT_NO_THROW(d->onOpen.invoke());
}

TEST_F(SceneFiles, EachBadInputHasItsMessageAndNothingStarts) {
    struct Case {
        const char* name;
        std::string text;
        std::string message; // after "<file>: "
    };
    // The numeric cases sit just past a limit or would pass if narrowed carelessly. 4294967296 is
    // 2^32, which cut to 32 bits becomes 0, a valid layer; 4294967298 would become 2 in the same
    // way. 1e39 fits a double but not a float, whose largest value is about 3.4e38, so in the
    // position case 3e38 is fine and 1e39 alone is at fault.
    const Case cases[] = {
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "A: unknown component type \"Nope\""},
        {"unknown field",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "sped": 1}]}]})",
         "A: Door.sped: unknown field"},
        {"wrong type",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Door", "speed": "fast"}]}]}]})",
         "A/B: Door.speed: expected a number, got \"fast\""},
        {"wrong int",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "count": 1.5}]}]})",
         "A: Door.count: expected an integer, got 1.5"},
        {"missing reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "target": "Nowhere/X"}]}]})",
         "A: Door.target: no object at \"Nowhere/X\""},
        {"missing component",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "partner": "B"}]}, {"name": "B"}]})",
         "A: Door.partner: object \"B\" has no Door"},
        {"missing template",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "target": "@Ghost"}]}]})",
         "A: Door.target: no template named \"Ghost\""},
        {"bad binding",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "onOpen": {"target": "A", "component": "Door", "method": "close"}}]}]})",
         "A: Door.onOpen: \"A\" has no method Door.close"},
        {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
         "A: unknown key \"colour\""},
        {"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})",
         "A: \"layer\" must be an integer from 0 to 31"},
        {"layer that wraps to 0", R"({"objects": [{"name": "A", "layer": 4294967296}]})",
         "A: \"layer\" must be an integer from 0 to 31"},
        {"int above int range",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "count": 4294967298}]}]})",
         "A: Door.count: expected an integer from -2147483648 to 2147483647, got 4294967298"},
        {"int below int range",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "count": -2147483649}]}]})",
         "A: Door.count: expected an integer from -2147483648 to 2147483647, got -2147483649"},
        {"float that overflows",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "speed": 1e39}]}]})",
         "A: Door.speed: number out of range for a float: 1e+39"},
        {"vector that overflows",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "offset": [0, -1e39, 0]}]}]})",
         "A: Door.offset: expected [x, y, z], got [0,-1e+39,0]"},
        {"position that overflows", R"({"objects": [{"name": "A", "position": [3e38, 1e39, 0]}]})",
         "A: \"position\" must be [x, y, z]"},
        {"slash in a name", R"({"objects": [{"name": "A", "children": [{"name": "B/C"}]}]})",
         "A/B/C: an object name cannot contain \"/\""},
    };
    for (const auto& c : cases) {
        write("bad.json", c.text);
        // A new world for each case keeps one case's outcome from hiding or causing another's.
        auto w = world();
        std::vector<std::string> errors;
        EXPECT_FALSE(w->loadSceneNow("bad", &errors)) << c.name;
        // Comparing the whole list also catches extra messages that one fault might trigger.
        EXPECT_EQ(errors, std::vector<std::string>{file("bad.json") + ": " + c.message}) << c.name;
        // Even the valid object A around a faulty component must not be left behind by a refused
        // load.
        EXPECT_EQ(w->objectCount(), 0u) << c.name;
        EXPECT_EQ(w->find("A"), nullptr) << c.name;
    }
}

TEST_F(SceneFiles, BadJsonNamesLineAndColumn) {
    // The stray comma before the closing brace is on the third line of the text.
    write("broken.json", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("broken", &errors));
    ASSERT_EQ(errors.size(), 1u);
    // rfind with start position 0 tests for a prefix. The line number is checked, while the column
    // after it is left open.
    EXPECT_EQ(errors[0].rfind(file("broken.json") + ":3:", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("bad JSON"), std::string::npos);
}

TEST_F(SceneFiles, FailedLoadKeepsTheRunningScene) {
    write("good.json", R"({"objects": [{"name": "Alive", "components": [{"type": "Door"}]}]})");
    write("bad.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    auto w = world();
    ASSERT_TRUE(w->loadSceneNow("good"));
    w->loadScene("bad");
    // A frame is run after the request so that a load put off until the frame has had its turn
    // before the checks.
    w->frame(0.02);
    EXPECT_EQ(w->sceneName(), "good");
    EXPECT_NE(w->find("Alive"), nullptr);
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("missing", &errors));
    // at() throws on an empty list, so a load that fails without a message still fails the test.
    // No file was found, so the message starts with the scene name instead of a path.
    EXPECT_EQ(errors.at(0).rfind("no scene named \"missing\"", 0), 0u);
}

TEST_F(SceneFiles, IncludeCycleIsAnError) {
    write("a.json", R"({"include": ["b.json"]})");
    write("b.json", R"({"include": ["a.json"]})");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("a", &errors));
    ASSERT_EQ(errors.size(), 1u);
    // The chain runs a, b, a, and the message belongs to the file that is reached for the second
    // time.
    EXPECT_EQ(errors[0], file("a.json") + ": include cycle");
}

TEST_F(SceneFiles, AmendmentsSetFieldsAndAddComponentsToObjectsOfOtherFiles) {
    write("actor.json", R"({"objects": [{"name": "Enemy", "components": [
        {"type": "Door", "speed": 3, "count": 1}]}]})");
    // This file includes nothing itself: Enemy comes from actor.json and Room from main.json.
    // Amendments and their references therefore have to work on the merged scene, not on the
    // single file.
    write("links.json", R"({"amend": [
        {"path": "Enemy", "components": [{"type": "Door", "count": 7, "target": "Room/Spot"}],
         "children": [{"name": "Eye"}]}]})");
    write("main.json", R"({"include": ["actor.json", "links.json"],
        "objects": [{"name": "Room", "children": [{"name": "Spot"}]}]})");
    auto w = world();
    std::vector<std::string> errors;
    ASSERT_TRUE(w->loadSceneNow("main", &errors)) << (errors.empty() ? "" : errors[0]);
    GameObject* enemy = w->find("Enemy");
    ASSERT_EQ(enemy->getComponents<Door>().size(), 1u); // amended, not added twice
    const Door& d = *enemy->getComponent<Door>();
    EXPECT_EQ(d.speed, 3.0f); // kept from the actor's own file
    // The amendment's 7 replaces the 1 from actor.json, while speed, which the amendment leaves
    // out, stays at 3.
    EXPECT_EQ(d.count, 7);
    EXPECT_EQ(d.target.get(), w->find("Room/Spot"));
    EXPECT_NE(w->find("Enemy/Eye"), nullptr);

    // Three separate faults in one list: a path with no object, an unknown key, and two entries
    // for the same component type. All are reported from a single load, in the order of the list.
    write("bad.json", R"({"objects": [{"name": "A"}],
        "amend": [{"path": "Nowhere", "components": []}, {"path": "A", "colour": 1},
                  {"path": "A", "components": [{"type": "Door"}, {"type": "Door", "count": 2}]}]})");
    auto w2 = world();
    EXPECT_FALSE(w2->loadSceneNow("bad", &errors));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], file("bad.json") + ": amend \"Nowhere\": no object at \"Nowhere\"");
    EXPECT_EQ(errors[1], file("bad.json") + ": amend \"A\": unknown key \"colour\"");
    EXPECT_EQ(errors[2], file("bad.json") + ": amend \"A\": two Door entries; an amendment sets "
                                            "the fields of the object's Door, so list them in one "
                                            "entry");
}

namespace {

// Children nested `depth` deep under one root.
std::string nestedChildren(int depth) {
    // A depth of 1 gives {"objects": [{"name": "N", "children": []}]}. An object adds two levels
    // of JSON, its braces and its children array, on top of two for the file, so depth 40 makes 2
    // * 40 + 2 = 82 levels.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "N", "children": [)";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}

} // namespace

TEST_F(SceneFiles, DeepNestingIsAnErrorNotAStackOverflow) {
    // The nesting sits inside a field value, so a limit that looked at child objects alone would
    // miss it.
    const std::string value =
        R"({"objects": [{"name": "A", "components": [{"type": "Door", "speed": )" +
        std::string(100000, '[') + std::string(100000, ']') + "}]}]}";
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"children 3,000 deep", nestedChildren(3000), "nested deeper than 128 levels"},
        {"children 10,000 deep", nestedChildren(10000), "nested deeper than 128 levels"},
        {"a field value 100,000 deep", value, "nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        write("deep.json", c.text);
        auto w = world();
        std::vector<std::string> errors;
        // Getting a result back at all is part of the check, since unbounded recursion would end
        // the whole test process.
        EXPECT_FALSE(w->loadSceneNow("deep", &errors)) << c.name;
        EXPECT_EQ(errors, std::vector<std::string>{file("deep.json") + ": " + c.message}) << c.name;
    }
    // Within the data limit, an object hierarchy has its own, and amendments that stack children
    // on children meet it too.
    write("chain.json", nestedChildren(40));
    // Hangs 30 more levels of children on the deepest object of chain.json, so 40 + 30 = 70 passes
    // the limit of 64 although either part alone is below it. substr(13) cuts off the leading
    // {"objects": [ and leaves the child list with the brackets that close it and the amendment
    // entry; the final ]} closes the amend list and the file.
    write(
        "deeper.json", R"({"include": ["chain.json"], "amend": [{"path": ")" +
                           [] {
                               // Joins 40 names with slashes, one and then 39 more, which is the
                               // path of the innermost object in chain.json.
                               std::string p = "N";
                               for (int i = 1; i < 40; ++i) {
                                   p += "/N";
                               }
                               return p;
                           }() +
                           R"(", "children": [)" + nestedChildren(30).substr(13) + "]}");
    auto w = world();
    std::vector<std::string> errors;
    // The chain must load by itself, which shows that the refusal after it comes from the added
    // children.
    EXPECT_TRUE(w->loadSceneNow("chain", &errors));
    EXPECT_FALSE(w->loadSceneNow("deeper", &errors));
    ASSERT_EQ(errors.size(), 1u);
    // The path before this text is 40 names or longer, so the test looks for the part that states
    // the limit.
    EXPECT_NE(errors[0].find(": children nested deeper than 64 levels"), std::string::npos)
        << errors[0];
}

TEST_F(SceneFiles, AMessageQuotesOnlyAShortPrefixOfABadValue) {
    Json deep = Json::array();
    for (int i = 0; i < 100000; ++i) {
        // Wraps the value from the inside out. Moving it hands the inner nest over instead of
        // copying it on every round.
        deep = Json::array({std::move(deep)});
    }
    // The quoted text is cut to 37 characters plus the three dots, 40 in all.
    EXPECT_EQ(detail::describe(deep), std::string(37, '[') + "...");
    // The opening quote counts towards the 37, so 36 letters remain, and the cut text gets no
    // closing quote.
    EXPECT_EQ(detail::describe(Json(std::string(100000, 'x'))),
              "\"" + std::string(36, 'x') + "...");
    // At 23 characters this value is under the limit and is quoted whole, in compact form.
    EXPECT_EQ(detail::describe(Json{{"a", 1}, {"b", Json::array({true, nullptr})}}),
              R"({"a":1,"b":[true,null]})");
}

TEST_F(SceneFiles, EveryJsonErrorIsALoadErrorWithTheFile) {
    // 1e400 is beyond even a double, whose largest value is about 1.8e308, so reading the JSON
    // fails before a position is looked at. A value such as 1e39 gets past that stage and is
    // refused later, when it has to fit a float.
    write("huge.json", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("huge", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(file("huge.json") + ": bad JSON: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("1e400"), std::string::npos) << errors[0];
    EXPECT_EQ(w->objectCount(), 0u);
}

TEST_F(SceneFiles, OverLongNamesAreErrors) {
    // Common file systems allow 255 bytes in one name, so both 5000 and 300 characters are refused
    // by the system rather than reported as a file that does not exist.
    const std::string longName(5000, 'n');
    const std::string clip(300, 'c');
    std::filesystem::create_directories(dir / "notes"); // past a missing folder, no name is read
    write("include.json", R"({"include": [")" + longName + R"(.json"]})");
    write("clip.json", R"({"objects": [{"name": "A", "components": [{"type": "Door", "note": ")" +
                           clip + R"("}]}]})");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("include", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("File name too long"), std::string::npos) << errors[0];
    // The bound leaves room for the folder's path but not for the 5000 characters, so the name
    // must have been shortened.
    EXPECT_LT(errors[0].size(), 400u);

    EXPECT_FALSE(w->loadSceneNow("clip", &errors));
    // The same list is passed to each load and still holds one entry, so a load replaces earlier
    // messages instead of adding to them.
    ASSERT_EQ(errors.size(), 1u);
    // A quoted name is cut to 77 characters plus three dots, 80 in all.
    EXPECT_EQ(errors[0], file("clip.json") + ": A: Door.note: no note named \"" +
                             clip.substr(0, 77) + "...\" (File name too long)");

    // Here the scene name itself is too long, so the message has no file to start with.
    EXPECT_FALSE(w->loadSceneNow(longName, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "no scene named \"" + longName.substr(0, 77) + "...\" (File name too long)");
}

TEST_F(SceneFiles, RootsWithOneNameAreAnError) {
    write("part.json", R"({"objects": [{"name": "Hall"}], "templates": [{"name": "Noise"}]})");
    // Both names from part.json are repeated here. The template called Hall is no clash with the
    // object Hall, because a reference to a template carries the @ prefix.
    write("main.json", R"({"include": ["part.json"], "objects": [{"name": "Hall"}],
        "templates": [{"name": "Noise"}, {"name": "Hall"}]})");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("main", &errors));
    // Two messages and not three: names are compared among templates and among objects, but not
    // across the two groups.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], file("main.json") + ": Noise: another root template has this name (in " +
                             file("part.json") + "), so a reference path to it is ambiguous");
    EXPECT_EQ(errors[1], file("main.json") + ": Hall: another root object has this name (in " +
                             file("part.json") + "), so a reference path to it is ambiguous");
}

TEST_F(SceneFiles, ABrokenIncludeIsReportedOnceWithItsFollowOnErrorsInOneLine) {
    // The comma after "Player" breaks this file, so the scene has no Player and the references to
    // it in main.json fail as a consequence.
    write("actors.json", R"({"objects": [{"name": "Player",}]})");
    // Four references depend on the broken file: the amendment's path, A's target, the first entry
    // of A's points, and B's target. The second entry of points names A itself, which exists and
    // is not counted.
    write("main.json", R"({"include": ["actors.json"],
        "amend": [{"path": "Player", "children": [{"name": "Hat"}]}],
        "objects": [
          {"name": "A", "components": [{"type": "Door", "target": "Player/Head",
                                        "points": ["Player", "A"], "sped": 1}]},
          {"name": "B", "components": [{"type": "Door", "target": "Player/Feet"}]}]})");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("main", &errors));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind(file("actors.json") + ":1:", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], file("main.json") + ": A: Door.sped: unknown field"); // not a follow-on
    // The count is 4 but three paths are quoted, because "Player" is used twice and listed once.
    EXPECT_EQ(errors[2], file("main.json") +
                             ": 4 more references name objects that are not there, most likely "
                             "because of the broken include (\"Player\", \"Player/Head\", "
                             "\"Player/Feet\")");
}

TEST_F(SceneFiles, ADirectoryInPlaceOfAFileSaysSo) {
    // A directory with a scene file's name would pass a plain check that the path exists, so it
    // needs an answer of its own.
    std::filesystem::create_directories(dir / "scenes" / "room.json");
    std::filesystem::create_directories(dir / "scenes" / "part.json");
    write("main.json", R"({"include": ["part.json"]})");
    auto w = world();
    std::vector<std::string> errors;
    EXPECT_FALSE(w->loadSceneNow("room", &errors));
    EXPECT_EQ(errors, std::vector<std::string>{file("room.json") + ": is a directory"});
    EXPECT_FALSE(w->loadSceneNow("main", &errors));
    // The message names the included path, not main.json, which is sound in itself.
    EXPECT_EQ(errors, std::vector<std::string>{file("part.json") + ": is a directory"});
}

namespace {

// Uses what its references point at as doors, as game code uses an object reference through
// one of its components.
class Bell : public Component {
public:
    Handle<GameObject> ringer;
    std::vector<Handle<Transform>> chain;
    // A plain number, there to show that expects() refuses a field that is not a reference.
    float pitch = 1;
};

} // namespace

TEST_F(SceneFiles, AReferenceUsedAsAComponentNeedsItOnItsTarget) {
    // Extends the fixture's world with Bell. expects() applies to the field registered just before
    // it, so its place in the chain matters.
    auto make = [&] {
        auto w = world();
        w->types()
            .add<Bell>("Bell")
            .field("ringer", &Bell::ringer)
            .expects<Door>()
            .field("chain", &Bell::chain)
            .expects<Door>();
        return w;
    };
    // An unset reference and an empty list pass, as there is no target to check. The index in a
    // list message counts from 0, so [1] is the second entry, "Hall".
    const struct {
        const char* name;
        std::string bell;
        std::string message; // empty: loads
    } cases[] = {
        {"target has it", R"("ringer": "Hall/Front", "chain": ["Hall/Front"])", ""},
        {"unset and empty", R"("ringer": null, "chain": [])", ""},
        {"target lacks it", R"("ringer": "Hall")",
         "Bell: Bell.ringer: object \"Hall\" has no Door"},
        {"a list entry lacks it", R"("chain": ["Hall/Front", "Hall"])",
         "Bell: Bell.chain: [1]: object \"Hall\" has no Door"},
    };
    for (const auto& c : cases) {
        write("bell.json", R"({"objects": [
            {"name": "Hall", "children": [{"name": "Front", "components": [{"type": "Door"}]}]},
            {"name": "Bell", "components": [{"type": "Bell", )" +
                               c.bell + "}]}]}");
        auto w = make();
        std::vector<std::string> errors;
        // An empty message stands for a successful load, so it gives both the expected result and,
        // below, the expected empty error list.
        EXPECT_EQ(w->loadSceneNow("bell", &errors), c.message.empty()) << c.name;
        EXPECT_EQ(errors, c.message.empty()
                              ? std::vector<std::string>{}
                              : std::vector<std::string>{file("bell.json") + ": " + c.message})
            << c.name;
    }
    // Only a reference field can expect a component.
    auto w = world();
    // This world comes from world() and not make(), so Bell is new to it and the exception cannot
    // come from registering the type twice.
    EXPECT_THROW(w->types().add<Bell>("Bell").field("pitch", &Bell::pitch).expects<Door>(),
                 std::logic_error);
}
