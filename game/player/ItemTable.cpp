/*
 * Keeps the item kinds as constant data and hands them out in two orders. A lookup by tag walks
 * the rows from the top, while the drop walks pointers into those same rows, arranged by a
 * separate list of row numbers. The numbers tie the two together, so inserting, removing or moving
 * a row in the middle means renumbering that list. The tables are built at compile time and never
 * written, so they need no set-up call, and a pointer to a row stays good for the whole run.
 */
#include "game/player/ItemTable.h"

#include <array>

#include "game/common/ItemTags.h"

namespace game {
namespace {

using I = InventoryController;
using H = HandRefs;
namespace t = itemtags;

// The columns are pointers to members, so one row serves whichever InventoryController and
// HandRefs object it is applied to. The arrow and ammo rows have no flag and no hand object, and
// ammo has no template either, so code must branch on `extra` before it follows those columns. The
// sound is chosen per row, not by the look of the tag: weaponkey, carkey and specialkey play the
// Object clip. The count must match the rows: too many fail to compile, but too few leave blank
// rows with an empty tag at the end.
constexpr std::array<ItemRow, 43> kRows{{
    {t::avbitare, &I::haveAvbitare, &H::avbitare, &H::newAvbitare, &H::AvbitarTongText,
     PickUpSound::Object, ItemExtra::None},
    {t::hammer, &I::haveHammare, &H::hammare, &H::newHammare, &H::hammerText, PickUpSound::Object,
     ItemExtra::None},
    {t::vas, &I::havevas, &H::vas, &H::newvas, nullptr, PickUpSound::Object, ItemExtra::None},
    {t::vas2, &I::havevas2, &H::vas2, &H::newvas2, nullptr, PickUpSound::Object, ItemExtra::None},
    {t::safekey, &I::havesafeKey, &H::safeKey, &H::newsafeKey, &H::safeKeyText, PickUpSound::Key,
     ItemExtra::None},
    {t::exitkey, &I::haveexitKey, &H::exitKey, &H::newexitKey, &H::HusnyckelText, PickUpSound::Key,
     ItemExtra::None},
    {t::hanglockkey, &I::havehanglockKey, &H::hanglockKey, &H::newhanglockKey, &H::hangLockKeyText,
     PickUpSound::Key, ItemExtra::None},
    {t::dpadlockCode, &I::havepadlockCode, &H::padlockCode, &H::newpadlockCode, &H::padlockCodeText,
     PickUpSound::Object, ItemExtra::None},
    {t::armborst, &I::havearmborst, &H::armborst, &H::newarmborst, &H::CrossbowText,
     PickUpSound::Crossbow, ItemExtra::Crossbow},
    {t::arrow, nullptr, nullptr, &H::newArrow, &H::TranquilizerDartText, PickUpSound::Object,
     ItemExtra::Dart},
    {t::weaponkey, &I::haveweaponKey, &H::weaponKey, &H::newweaponKey, &H::weaponKeyText,
     PickUpSound::Object, ItemExtra::None},
    {t::screwdriver, &I::havescrewdriver, &H::screwdriver, &H::newscrewdriver, &H::screwdriverText,
     PickUpSound::Object, ItemExtra::None},
    {t::plankawalk, &I::haveplanka, &H::planka, &H::newplanka, &H::plankText, PickUpSound::Object,
     ItemExtra::Plank},
    {t::battery, &I::havebattery, &H::battery, &H::newbattery, &H::batteryText, PickUpSound::Object,
     ItemExtra::None},
    {t::tb1, &I::havetb1, &H::tb1, &H::newtb1, &H::tavelbitText, PickUpSound::Object,
     ItemExtra::None},
    {t::tb2, &I::havetb2, &H::tb2, &H::newtb2, &H::tavelbitText, PickUpSound::Object,
     ItemExtra::None},
    {t::tb3, &I::havetb3, &H::tb3, &H::newtb3, &H::tavelbitText, PickUpSound::Object,
     ItemExtra::None},
    {t::tb4, &I::havetb4, &H::tb4, &H::newtb4, &H::tavelbitText, PickUpSound::Object,
     ItemExtra::None},
    {t::playhousekey, &I::haveplayhouseKey, &H::playhouseKey, &H::newplayhouseKey,
     &H::playhouseKeyText, PickUpSound::Key, ItemExtra::None},
    {t::melon, &I::havemelon, &H::melon, &H::newmelon, &H::melonText, PickUpSound::Object,
     ItemExtra::Melon},
    {t::teddy, &I::haveteddy, &H::teddy, &H::newteddy, &H::teddyText, PickUpSound::Teddy,
     ItemExtra::Teddy},
    {t::kugg1, &I::havekugg1, &H::kugg1, &H::newkugg1, &H::cogwheelText, PickUpSound::Object,
     ItemExtra::None},
    {t::kugg2, &I::havekugg2, &H::kugg2, &H::newkugg2, &H::cogwheelText, PickUpSound::Object,
     ItemExtra::None},
    {t::message, &I::havemessage, &H::message, &H::newmessage, nullptr, PickUpSound::Object,
     ItemExtra::None},
    {t::brunnsvevpickup, &I::havebrunnsvev, &H::brunnsvev, &H::newbrunnsvev, &H::winchhandleText,
     PickUpSound::Object, ItemExtra::None},
    {t::shotgun, &I::haveoldShotgun, &H::oldShotgun, &H::newoldShotgun, &H::ShotgunText,
     PickUpSound::Object, ItemExtra::Shotgun},
    {t::ammo, nullptr, nullptr, nullptr, &H::AmmoText, PickUpSound::Object, ItemExtra::Shell},
    {t::shotgunp1, &I::havegunDel1, &H::gunDel1, &H::newgunDel1, &H::PartOfShotgunText,
     PickUpSound::Object, ItemExtra::None},
    {t::shotgunp2, &I::havegunDel2, &H::gunDel2, &H::newgunDel2, &H::PartOfShotgunText,
     PickUpSound::Object, ItemExtra::None},
    {t::shotgunp3, &I::havegunDel3, &H::gunDel3, &H::newgunDel3, &H::PartOfShotgunText,
     PickUpSound::Object, ItemExtra::None},
    {t::carkey, &I::havecarKey, &H::carKey, &H::newcarKey, &H::carKeyText, PickUpSound::Object,
     ItemExtra::CarKey},
    {t::topplock, &I::havetopplock, &H::topplock, &H::newtopplock, &H::EnginePartText,
     PickUpSound::Object, ItemExtra::None},
    {t::carbattery, &I::havecarbattery, &H::carbattery, &H::newcarbattery, &H::CarBatteryText,
     PickUpSound::Object, ItemExtra::None},
    {t::gascan, &I::havegascan, &H::gascan, &H::newgascan, &H::GasolineCanText, PickUpSound::Gascan,
     ItemExtra::None},
    {t::wrench, &I::havewrench, &H::wrench, &H::newwrench, &H::WrenchText, PickUpSound::Object,
     ItemExtra::None},
    {t::sparkplug, &I::havesparkplug, &H::sparkplug, &H::newsparkplug, &H::SparkPlugText,
     PickUpSound::Object, ItemExtra::None},
    {t::meat, &I::havemeat, &H::meat, &H::newmeat, &H::MeatText, PickUpSound::Object,
     ItemExtra::None},
    {t::specialkey, &I::havespecialkey, &H::specialkey, &H::newspecialkey, &H::specialKeyText,
     PickUpSound::Object, ItemExtra::None},
    {t::book, &I::havebook, &H::book, &H::newbook, &H::bookText, PickUpSound::Object,
     ItemExtra::None},
    {t::pepperspray, &I::havepepperspray, &H::pepperspray, &H::newpepperspray, &H::peppersprayText,
     PickUpSound::Object, ItemExtra::PepperSpray},
    {t::remotecontrol, &I::haveremote, &H::remote, &H::newremote, &H::RemoteControlText,
     PickUpSound::Object, ItemExtra::Remote},
    {t::birdseed, &I::havebirdSeed, &H::birdSeed, &H::newbirdSeed, &H::BirdSeedText,
     PickUpSound::Object, ItemExtra::None},
    {t::freezetrap, &I::havefreezeTrap, &H::freezeTrap, &H::newfreezeTrap, &H::freezeTrapText,
     PickUpSound::Object, ItemExtra::FreezeTrap},
}};

// Row numbers of the held kinds in drop order; the vase of the second kind goes after the painting
// pieces.
constexpr std::array<int, 41> kDropRows{0,  1,  2,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15,
                                        16, 17, 3,  18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29,
                                        30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};

// Turns the row numbers into pointers, so a reader of the drop order gets whole rows without
// knowing the numbering. For example, entry 8 holds number 10 and so points at the weaponkey row,
// because row 9, the arrow, is never held; row 26, the ammo, is left out for the same reason.
// Since this runs at compile time, a number outside the table stops the build, but a repeated or
// forgotten number does not.
constexpr std::array<const ItemRow*, 41> makeDropOrder() {
    std::array<const ItemRow*, 41> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = &kRows[static_cast<std::size_t>(kDropRows[i])];
    }
    return out;
}

// The pointers lead into kRows itself, not into copies, so a change to a row shows in both orders.
constexpr std::array<const ItemRow*, 41> kDropOrder = makeDropOrder();

} // namespace

// The span refers to the static table, so callers may keep it, and nothing is copied or allocated.
std::span<const ItemRow> itemRows() {
    return kRows;
}

// Both the pointers and the rows behind them are const. The two loads are absent, so the `carried`
// and `hand` columns can be followed here without a null check.
std::span<const ItemRow* const> dropOrder() {
    return kDropOrder;
}

// A linear search that returns the first match, so of two rows with the same tag the later one
// would never be found. Null is a normal answer: PickUp::update then tries the tag as a use row.
// The caller doesn't own the row, and it must expect null columns in it, as in the arrow row.
const ItemRow* findItemRow(std::string_view tag) {
    for (const ItemRow& row : kRows) {
        if (row.tag == tag) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace game
