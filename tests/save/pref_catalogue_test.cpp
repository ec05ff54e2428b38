/*
 * Checks the list of stored keys against the typed key objects that read and write them.
 * PrefCatalogue describes each key with a type, a default and an owner, and find looks one up by
 * its text. The objects in save::keys go through the engine's preference store and fall back to
 * their default when a key is missing. Consent combines some of those keys into yes or no answers.
 */
#include "save/pref_catalogue.h"

#include <set>

#include "engine/prefs/prefs.h"
#include "save/consent.h"
#include "save/pref_keys.h"
#include "support/engine_fixture.h"

namespace {

using save::PrefCatalogue;
namespace keys = save::keys;

class PrefCatalogueTest : public testing_support::EngineTest {};

TEST_F(PrefCatalogueTest, EveryKeyAppearsOnceWithItsDefault) {
    // Families are left out, as they stand for many composed keys. For the others insert().second
    // is false on a repeat, which names the duplicate.
    std::set<std::string> plain;
    for (const auto& entry : PrefCatalogue::entries()) {
        if (!entry.family) {
            EXPECT_TRUE(plain.insert(std::string(entry.key)).second) << entry.key;
        }
    }
    struct Case {
        const char* key;
        save::PrefType type;
        const char* defaultText;
        int owner;
    };
    // FirstTime and firstTime are two entries with different owners. "stars17" and "td1 - 40b" are
    // composed keys, so find has to answer for members of a family as well as for fixed names.
    const std::vector<Case> cases = {
        {"FirstTime", save::PrefType::Int, "0", 1},         {"firstTime", save::PrefType::Int, "0", 11},
        {"allowAnyVideo", save::PrefType::Int, "1", 2},     {"allowTargetVideos", save::PrefType::Int, "0", 2},
        {"segundospause", save::PrefType::Text, "0", 12},   {"slowValue", save::PrefType::Decimal, "0.0f", 10},
        {"Achivements", save::PrefType::IntArray, "", 13},  {"ShopAbierta", save::PrefType::Int, "1", 12},
        {"stars17", save::PrefType::Int, "0", 2},           {"td1 - 40b", save::PrefType::Int, "0", 3},
        {"RowPowerUpByTimeStart", save::PrefType::Int64, "0", 5},
    };
    for (const auto& c : cases) {
        const save::PrefEntry* entry = PrefCatalogue::find(c.key);
        // Must stop the test here, because entry is dereferenced below.
        ASSERT_NE(entry, nullptr) << c.key;
        EXPECT_EQ(entry->type, c.type) << c.key;
        EXPECT_EQ(entry->defaultText, c.defaultText) << c.key;
        EXPECT_EQ(entry->owner, c.owner) << c.key;
    }
    EXPECT_EQ(PrefCatalogue::find("NoSuchKey"), nullptr);
}

TEST_F(PrefCatalogueTest, MissingKeysReadTheirDefaultsWithoutBeingCreated) {
    EXPECT_EQ(keys::allowAnyVideo.get(), 1);
    EXPECT_EQ(keys::allowDataCollection.get(), 1);
    EXPECT_EQ(keys::SoundOff.get(), 0);
    EXPECT_EQ(keys::segundospauseSE.get(), "0");
    EXPECT_EQ(keys::ShopAbierta.get(), 1);
    EXPECT_EQ(keys::ShopAbierta.get(0), 0);  // the reader that passes its own default
    // Each key is read before exists() is asked, which proves that reading a missing key does not
    // store its default.
    for (const auto* key : {&keys::lvlNext, &keys::lvlRate, &keys::lvlRateSE, &keys::lvlRateDLC, &keys::TutoRuleta,
                            &keys::likeus}) {
        EXPECT_EQ(key->get(), 0) << key->name;
        EXPECT_FALSE(key->exists()) << key->name;
    }
    EXPECT_EQ(keys::timeLifeAd.get(), "");
    // Holds for all the reads above together: not one of them left a key behind.
    EXPECT_EQ(engine::prefs().size(), 0u);
}

TEST_F(PrefCatalogueTest, KeysAreCaseSensitive) {
    keys::FirstTime.set(1);
    EXPECT_EQ(keys::firstTime.get(), 0);
    // The second half checks the other direction: writing 3 here must not disturb the 1 stored
    // under the other spelling.
    keys::firstTime.set(3);
    EXPECT_EQ(keys::FirstTime.get(), 1);
}

TEST_F(PrefCatalogueTest, FamiliesComposeTheirKeys) {
    EXPECT_EQ(keys::starsOfLevel.key(12), "stars12");
    EXPECT_EQ(keys::alternateLayoutPlays.key(7), "td1 - 7b");
    EXPECT_EQ(keys::promoNumber.key(0), "promo0");
    EXPECT_EQ(keys::timeActPromo.key(3), "timeActPromo3");
    // This family takes text and puts it in front, while the ones above take a number.
    EXPECT_EQ(keys::timerSetTime.key("sample"), "sampleSetTime");
    keys::starsOfLevel.set(12, 3);
    // Reads the raw key past the family object, so set must compose the same text as key does.
    EXPECT_EQ(engine::prefs().getInt("stars12"), 3);
}

// One stored value is written to all three consent flags, and the two booleans are the answers
// expected from Consent.
struct ConsentCase {
    const char* name;
    int policyShown;  // -1: missing
    int stored;       // -1: missing
    bool data;
    bool targeted;
};

TEST_F(PrefCatalogueTest, ConsentIsRefusedUntilThePolicyWasShown) {
    // With the policy shown and the flags missing, the key defaults decide: 1 for data, 0 for
    // targeted videos. With nothing written the answer is no, despite the data default of 1. In
    // the last row a stored 1 counts even though PolicyShown is 0.
    const std::vector<ConsentCase> cases = {
        {"first run, nothing written", -1, -1, false, false},
        {"policy shown, flags missing", 1, -1, true, false},
        {"policy shown, refused", 1, 0, false, false},
        {"policy shown, accepted", 1, 1, true, true},
        {"written before the policy", 0, 1, true, true},
    };
    for (const auto& c : cases) {
        engine::prefs().deleteAll();
        if (c.policyShown >= 0) keys::PolicyShown.set(c.policyShown);
        if (c.stored >= 0) {
            keys::allowDataCollection.set(c.stored);
            keys::allowAnalyticsCollection.set(c.stored);
            keys::allowTargetVideos.set(c.stored);
        }
        EXPECT_EQ(save::Consent::allowDataCollection(), c.data) << c.name;
        EXPECT_EQ(save::Consent::allowAnalyticsCollection(), c.data) << c.name;
        EXPECT_EQ(save::Consent::allowTargetVideos(), c.targeted) << c.name;
        // Must hold in every row, since none of them writes allowAnyVideo and its default is 1.
        EXPECT_TRUE(save::Consent::allowAnyVideo()) << c.name;
    }
}

}  // namespace
