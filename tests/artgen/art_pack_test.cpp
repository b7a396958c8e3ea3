// The built art pack: every sprite of the catalogue is drawn and listed, carries the names the game
// asks for, and the rig layers stack where they belong.
#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "canvas.h"
#include "catalogue.h"
#include "rig.h"

namespace artgen {
namespace {

// Ends in a slash because manifest paths are appended directly, without their ".png".
const std::string kPack = std::string(BD_GENERATED_ART_DIR) + "/";
const std::string kRoot = "ZarnikaPNGs/Dressup/";

// One sprite of the manifest: its size in pixels, its pivot as a fraction of that size measured
// from the lower edges, and its pixels per unit.
struct Entry {
    int w = 0, h = 0;
    double pivot_x = 0, pivot_y = 0, ppu = 0;
};

bool StartsWith(const std::string& s, const std::string& prefix) {
    // rfind with start 0 can match at the very beginning alone, so it does not search the rest of
    // the string as find would. An empty prefix matches every string.
    return s.rfind(prefix, 0) == 0;
}

class ArtPack : public testing::Test {
  protected:
    // Reads the manifest once for all tests of the suite. at() throws on a missing key, so an
    // incomplete entry stops the setup instead of passing as zeros.
    static void SetUpTestSuite() {
        std::ifstream in(kPack + "manifest.json");
        ASSERT_TRUE(in) << "no manifest in " << kPack;
        const nlohmann::json j = nlohmann::json::parse(in);
        for (const auto& [path, e] : j.at("sprites").items()) {
            entries()[path] = {e.at("w").get<int>(), e.at("h").get<int>(), e.at("pivot")[0].get<double>(),
                               e.at("pivot")[1].get<double>(), e.at("ppu").get<double>()};
        }
    }
    // The map is a static inside the function, so it is built at first use and shared by the
    // static setup and the tests.
    static std::map<std::string, Entry>& entries() {
        static std::map<std::string, Entry> m;
        return m;
    }
    // The box a rig sprite covers in rig units when its node rests at the layer's scale.
    static Box RigBox(const std::string& path, rig::LayerId layer) {
        const Entry& e = entries().at(path);
        // Units per pixel at rest. For a width of 200, a pivot of 0.5, 100 pixels per unit and a
        // rest scale of 2, a pixel is 0.02 units and the box runs from -2 to 2 around the pivot.
        const double unit = rig::GetLayer(layer).rest_scale / e.ppu;
        return {-e.pivot_x * e.w * unit, -e.pivot_y * e.h * unit, (1 - e.pivot_x) * e.w * unit,
                (1 - e.pivot_y) * e.h * unit};
    }
    // Paths of the pack under a folder.
    static std::vector<std::string> Under(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& [path, e] : entries()) {
            // This compares the start of the path and nothing more, so a file name's beginning
            // works as well as a folder. Results come in the map's sorted order.
            if (StartsWith(path, folder)) out.push_back(path);
        }
        return out;
    }
};

TEST_F(ArtPack, ListsEveryCatalogueSpriteAndDrawsEachOne) {
    const std::vector<SpriteJob> jobs = BuildCatalogue();
    // Together with the lookup of each job below, equal counts rule out entries that no job made.
    // Two jobs with the same path fail here too, because the map holds that path once.
    EXPECT_EQ(entries().size(), jobs.size());
    for (const SpriteJob& job : jobs) {
        SCOPED_TRACE(job.path);
        const auto it = entries().find(job.path);
        ASSERT_NE(it, entries().end());
        Surface img(cairo_image_surface_create_from_png((kPack + job.path + ".png").c_str()));
        // cairo reports a missing or damaged file through the surface's status and not with a null
        // pointer, so the status has to be checked before the sizes mean anything.
        ASSERT_EQ(cairo_surface_status(img.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(img.get()), it->second.w);
        EXPECT_EQ(cairo_image_surface_get_height(img.get()), it->second.h);
        // No side of a sprite may be longer than 2048 pixels.
        EXPECT_LE(std::max(it->second.w, it->second.h), 2048);
        PixelRect drawn;
        EXPECT_TRUE(OpaqueBounds(img.get(), drawn)) << "nothing drawn";
        // Sprites off the rig turn and scale about their middle. Those on the rig carry pivots of
        // their own, which the stacking test checks by way of RigBox.
        if (!job.on_rig) {
            EXPECT_DOUBLE_EQ(it->second.pivot_x, 0.5);
            EXPECT_DOUBLE_EQ(it->second.pivot_y, 0.5);
        }
    }
}

// Works on the catalogue alone, so it does not need the built pack or its manifest and runs
// outside the fixture.
TEST(ArtCatalogue, HoldsEveryPathTheGameAsksFor) {
    std::set<std::string> paths;
    for (const SpriteJob& j : BuildCatalogue()) paths.insert(j.path);
    std::vector<std::string> wanted;
    const std::pair<const char*, const char*> items[] = {{"BridalDress/", "Lehenga_"},
                                                         {"FormelDress/", "Frock_"},
                                                         {"Saree/", "Saree_"},
                                                         {"Heels/", "Heel_"},
                                                         {"Mehndi/MehndiLeft/", "Mehndi_"},
                                                         {"Mehndi/MehndiRight/", "Mehndi_"},
                                                         {"Bangles/BangleLeft/", "Bangles_"},
                                                         {"Bangles/BangleRight/", "Bangles_"},
                                                         {"Gana/", "Gana_"},
                                                         {"Bag/", "Bag_"},
                                                         {"Haar/", "Haar_"},
                                                         {"Dupatta/", "Dupatta_"},
                                                         {"MangalSutar/", "MangalSutar_"},
                                                         {"Earings/", "Earrings_"},
                                                         {"Necklace/", "Necklace_"},
                                                         {"Bindi/", "Bindi_"},
                                                         {"Hair/", "Hair_"},
                                                         {"NoseRing/", "NoseRing_"},
                                                         {"MangTikka/", "MangTikka_"}};
    for (const auto& [folder, prefix] : items) {
        // Builds paths such as "ZarnikaPNGs/Dressup/Saree/Saree_7"; 19 folders with 19 items each
        // make 361. The comparison is exact, so a folder and its items may be spelled differently,
        // as "Earings/Earrings_1" is, and must stay so.
        for (int n = 1; n <= 19; ++n) wanted.push_back(kRoot + folder + prefix + std::to_string(n));
    }
    for (const char* folder : {"FaceTones/", "BodyTones/", "LeftHandTones/", "RightHandTones/"}) {
        // All four folders use the same file name, the body and hand tones included, so a tone
        // number finds its match in each.
        for (int n = 1; n <= 10; ++n)
            wanted.push_back(kRoot + "SkinTones/" + folder + "FacePowder_" + std::to_string(n));
    }
    for (int n = 1; n <= 10; ++n) {
        wanted.push_back(kRoot + "EyeLens/Lens_" + std::to_string(n));
        wanted.push_back(kRoot + "EyeShadow/EyeShadow_" + std::to_string(n));
        wanted.push_back(kRoot + "Lips/LipStick_" + std::to_string(n));
    }
    for (int n = 1; n <= 11; ++n) {
        wanted.push_back("Avatars/Avatar_" + std::to_string(n));
        wanted.push_back("Profile/FramePic/Avatar_" + std::to_string(n));
    }
    // What is worn before anything is chosen. "Hair_0" belongs here because the numbered loop
    // above starts at 1.
    for (const char* p :
         {"Hair/Hair_0", "EyeLens/Lens_Default", "Lips/LipStick_Default", "SkinTones/FaceTones/Default_Face",
          "SkinTones/BodyTones/Default_Body", "SkinTones/LeftHandTones/Default_LeftHand",
          "SkinTones/RightHandTones/Default_RightHand"}) {
        wanted.push_back(kRoot + p);
    }
    // These lie outside the dress-up folder, so they are added without kRoot. Spellings such as
    // "RedlLine" and "CicleIcon" are the real keys; correcting one here would look for a sprite
    // that is not listed.
    for (const char* p :
         {"BG/DefaultBG", "Panels/selectedUp", "Panels/UnselectedUp", "Panels/SelectedDown",
          "Panels/UnselectedDown", "vs/png/GreenLine", "vs/png/GreenCircle", "vs/png/RedlLine",
          "vs/png/RedCircle", "vs/png/Win", "vs/png/Lose", "MainMenu/MusicOn", "MainMenu/MusicOff",
          "UpdatedAssets/MakeUpData/CicleIcon", "UpdatedAssets/MakeUpData/CicleIcon_Selected"}) {
        wanted.push_back(p);
    }
    // EXPECT and not ASSERT, so one run names all the missing paths.
    for (const std::string& p : wanted) EXPECT_TRUE(paths.count(p)) << p;
    EXPECT_GE(
        std::count_if(paths.begin(), paths.end(), [](const std::string& p) { return StartsWith(p, "BG/"); }),
        9);

    // every item but the defaults has its button icon: Thumbs/<first folder>/<item name>
    for (const std::string& p : paths) {
        if (!StartsWith(p, kRoot)) continue;
        const std::string rest = p.substr(kRoot.size());
        const std::string name = rest.substr(rest.rfind('/') + 1);
        // Leaves out the defaults by name. "Hair_0" does not contain the word, so it needs an icon
        // like any numbered item.
        if (name.find("Default") != std::string::npos) continue;
        // The icon path keeps the first folder and the file name and drops what lies between:
        // "Mehndi/MehndiLeft/Mehndi_3" becomes "Thumbs/Mehndi/Mehndi_3". The left and right
        // pictures therefore share one icon, and so do the four skin tone folders.
        EXPECT_TRUE(paths.count("Thumbs/" + rest.substr(0, rest.find('/')) + "/" + name))
            << "no thumbnail for " << p;
    }
}

TEST_F(ArtPack, LayersStackWhereTheyBelongOnTheRig) {
    using L = rig::LayerId;
    // The margin is how far the inner box may stick out on each side, in rig units; 0 demands full
    // containment.
    auto inside = [](const Box& in, const Box& out, double margin) {
        return in.x0 >= out.x0 - margin && in.x1 <= out.x1 + margin && in.y0 >= out.y0 - margin &&
               in.y1 <= out.y1 + margin;
    };
    auto show = [](const Box& b) {
        return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + " .. " + std::to_string(b.x1) +
               ", " + std::to_string(b.y1) + "]";
    };
    // The default skin pieces serve as the frames of reference for everything worn on them.
    const Box face = RigBox(kRoot + "SkinTones/FaceTones/Default_Face", L::Face);
    const Box body = RigBox(kRoot + "SkinTones/BodyTones/Default_Body", L::Body);
    const Box left = RigBox(kRoot + "SkinTones/LeftHandTones/Default_LeftHand", L::LeftHand);
    const Box right = RigBox(kRoot + "SkinTones/RightHandTones/Default_RightHand", L::RightHand);
    // With y upwards, the head must reach higher than the body. The two hands must lie wholly on
    // their own sides of x = 0, the left one on the negative side.
    EXPECT_GT(face.y1, body.y1);
    EXPECT_LT(left.x1, 0);
    EXPECT_GT(right.x0, 0);
    struct Case {
        const char* folder;
        L layer;
        Box container;
        // Pieces that hang over the edge get room: 1.0 for earrings beside the face and 1.5 for
        // heels. Lips, lenses and necklaces get none.
        double margin;
    };
    const Case cases[] = {
        {"Lips/", L::Lips, face, 0},
        {"EyeLens/", L::Lens, face, 0},
        {"EyeShadow/", L::EyeShadow, face, 0},
        {"Bindi/", L::Bindi, face, 0},
        {"NoseRing/", L::NoseRing, face, 0},
        {"MangTikka/", L::MangTikka, face, 0.8},
        {"Earings/", L::Earrings, face, 1.0},
        {"Mehndi/MehndiLeft/", L::LeftMehndi, left, 0.05},
        {"Mehndi/MehndiRight/", L::RightMehndi, right, 0.05},
        {"Bangles/BangleLeft/", L::LeftBangle, left, 0.5},
        {"Bangles/BangleRight/", L::RightBangle, right, 0.5},
        {"Gana/", L::Gana, left, 0.1},
        {"Necklace/", L::Necklace, body, 0},
        {"Haar/", L::Haar, body, 0},
        {"MangalSutar/", L::MangalSutar, body, 0},
        {"Heels/", L::Heels, body, 1.5},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> paths = Under(kRoot + c.folder);
        // Without this check a renamed folder would give an empty loop and pass unnoticed.
        EXPECT_FALSE(paths.empty()) << c.folder;
        for (const std::string& p : paths) {
            const Box b = RigBox(p, c.layer);
            EXPECT_TRUE(inside(b, c.container, c.margin))
                << p << " " << show(b) << " not within " << show(c.container);
        }
    }
    // small face pieces cover their anchor points (a sprite scaled wrongly around the origin would not)
    struct Anchor {
        const char* folder;
        L layer;
        // A point in rig units that every sprite of the folder has to cover.
        Pt point;
    };
    // The ear lobe appears twice, the second time with x negated, because one earring picture
    // spans both ears. The containment cases above could not tell if it covered just one of them.
    const Anchor anchors[] = {{"Lips/", L::Lips, rig::kLips},
                              {"Bindi/", L::Bindi, rig::kBindi},
                              {"MangTikka/", L::MangTikka, rig::kTikka},
                              {"NoseRing/", L::NoseRing, rig::kNosePiercing},
                              {"Earings/", L::Earrings, rig::kEarLobe},
                              {"Earings/", L::Earrings, Pt{-rig::kEarLobe.x, rig::kEarLobe.y}},
                              {"EyeLens/", L::Lens, rig::kEye}};
    for (const Anchor& a : anchors) {
        for (const std::string& p : Under(kRoot + a.folder)) {
            // The point is passed as a box of no size, so the same containment test serves, with
            // 0.05 units of tolerance.
            EXPECT_TRUE(inside({a.point.x, a.point.y, a.point.x, a.point.y}, RigBox(p, a.layer), 0.05))
                << p << " misses its anchor";
        }
    }
    // The lower edge of the shoes has to meet the lower edge of the body to within 0.4 units; the
    // containment case with its wide margin is too loose for that.
    for (const std::string& p : Under(kRoot + "Heels/"))
        EXPECT_NEAR(RigBox(p, L::Heels).y0, body.y0, 0.4) << p;
}

TEST_F(ArtPack, SkinTonesKeepOneOutlinePerFolder) {
    const std::pair<const char*, const char*> folders[] = {
        {"SkinTones/FaceTones/", "Default_Face"},
        {"SkinTones/BodyTones/", "Default_Body"},
        {"SkinTones/LeftHandTones/", "Default_LeftHand"},
        {"SkinTones/RightHandTones/", "Default_RightHand"}};
    std::set<std::string> names_of_first;
    for (const auto& [folder, base] : folders) {
        // The default piece is the measure for its folder. Sizes may differ by one pixel and
        // pivots by 0.01, so changing the tone does not visibly move or resize the piece.
        const Entry& d = entries().at(kRoot + folder + base);
        std::set<std::string> names;
        for (const std::string& p : Under(kRoot + folder)) {
            const Entry& e = entries().at(p);
            names.insert(p.substr(p.rfind('/') + 1));
            EXPECT_NEAR(e.w, d.w, 1) << p;
            EXPECT_NEAR(e.h, d.h, 1) << p;
            EXPECT_NEAR(e.pivot_x, d.pivot_x, 0.01) << p;
            EXPECT_NEAR(e.pivot_y, d.pivot_y, 0.01) << p;
        }
        // The default has a different name in each folder, so it is taken out before the sets of
        // tone names are compared.
        names.erase(base);
        // The first folder's names become the reference, which it then meets trivially; the other
        // three are held against it.
        if (names_of_first.empty()) names_of_first = names;
        EXPECT_EQ(names, names_of_first) << folder << " has other tone names";
    }
    // Four empty sets would also be equal, so a minimum number of tones is required.
    EXPECT_GE(names_of_first.size(), 6u);
}

TEST_F(ArtPack, BrushPicturesShareOneCanvasCentredOnTheFace) {
    std::vector<std::string> pictures;
    for (const char* kind : {"Blush_", "EyeShadow_", "Mascara_", "Liner_", "LipStick_"}) {
        // The kind is the start of a file name, not a folder; Under accepts that because it
        // compares prefixes.
        const std::vector<std::string> found = Under(std::string("UpdatedAssets/MakeUpData/") + kind);
        EXPECT_FALSE(found.empty()) << kind;
        pictures.insert(pictures.end(), found.begin(), found.end());
    }
    const Entry& face = entries().at(kRoot + "SkinTones/FaceTones/Default_Face");
    const Entry& first = entries().at(pictures.front());
    for (const std::string& p : pictures) {
        const Entry& e = entries().at(p);
        // With the same size and a centred pivot, the pictures can be laid over each other at one
        // position and still line up.
        EXPECT_EQ(e.w, first.w) << p;
        EXPECT_EQ(e.h, first.h) << p;
        // Equal pixels per unit also make the size comparison below valid, since it is done in
        // pixels.
        EXPECT_DOUBLE_EQ(e.ppu, face.ppu) << p;
        EXPECT_DOUBLE_EQ(e.pivot_x, 0.5) << p;
        EXPECT_DOUBLE_EQ(e.pivot_y, 0.5) << p;
    }
    EXPECT_GE(first.w, face.w);  // the canvas covers the whole face
    EXPECT_GE(first.h, face.h);
}

}  // namespace
}  // namespace artgen
