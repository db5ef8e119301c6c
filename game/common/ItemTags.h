/*
 * Holds the tag strings that tie the look ray to the scene, as compile-time string views whose
 * names equal their text. They form two groups, things to pick up and targets to use them on, and
 * the arrays `kItems` and `kUses` repeat the groups in declaration order so that code can walk a
 * whole group. `Untagged` and `smalldoorLocked` belong to neither array. A string changed here
 * stops matching scene objects that still carry the old text.
 */
#pragma once
// The tags the look ray compares: the item kinds lying in the house and the targets the held
// items are used on. The scene data tags its objects with these exact strings.
#include <array>
#include <string_view>

namespace game::itemtags {

// Items that can be picked up, in the order the look ray tests them.
inline constexpr std::string_view avbitare = "avbitare";
inline constexpr std::string_view hammer = "hammer";
inline constexpr std::string_view vas = "vas";
// `vas` is a prefix of `vas2`, so these tags need whole-string comparison. `==` on string views
// checks the length too: three characters against four is no match, while a prefix test would take
// `vas2` for `vas`.
inline constexpr std::string_view vas2 = "vas2";
inline constexpr std::string_view safekey = "safekey";
inline constexpr std::string_view exitkey = "exitkey";
inline constexpr std::string_view hanglockkey = "hanglockkey";
// The item carries the `Code` ending; plain `dpadlock` is a target in the second group. Swapping
// the two compiles, since both are string views.
inline constexpr std::string_view dpadlockCode = "dpadlockCode";
inline constexpr std::string_view armborst = "armborst";
inline constexpr std::string_view arrow = "arrow";
inline constexpr std::string_view weaponkey = "weaponkey";
inline constexpr std::string_view screwdriver = "screwdriver";
// An item, although `planka` and `plankavind`, which share its stem, are targets.
inline constexpr std::string_view plankawalk = "plankawalk";
inline constexpr std::string_view battery = "battery";
// The numbered tags are independent strings and nothing derives one from another. A further number
// would need its own constant and its own entry in `kItems`.
inline constexpr std::string_view tb1 = "tb1";
inline constexpr std::string_view tb2 = "tb2";
inline constexpr std::string_view tb3 = "tb3";
inline constexpr std::string_view tb4 = "tb4";
inline constexpr std::string_view playhousekey = "playhousekey";
inline constexpr std::string_view melon = "melon";
inline constexpr std::string_view teddy = "teddy";
inline constexpr std::string_view kugg1 = "kugg1";
inline constexpr std::string_view kugg2 = "kugg2";
inline constexpr std::string_view message = "message";
inline constexpr std::string_view brunnsvevpickup = "brunnsvevpickup";
inline constexpr std::string_view shotgun = "shotgun";
// Sits between `shotgun` and its numbered `shotgunp` tags, and `kItems` keeps that place, so the
// array order here is not alphabetical or grouped by stem.
inline constexpr std::string_view ammo = "ammo";
inline constexpr std::string_view shotgunp1 = "shotgunp1";
inline constexpr std::string_view shotgunp2 = "shotgunp2";
inline constexpr std::string_view shotgunp3 = "shotgunp3";
inline constexpr std::string_view carkey = "carkey";
inline constexpr std::string_view topplock = "topplock";
// Contains the whole text of `battery`, a different item, so a substring search would mix them up.
// The matching target below is `carbatteryPlace`.
inline constexpr std::string_view carbattery = "carbattery";
inline constexpr std::string_view gascan = "gascan";
inline constexpr std::string_view wrench = "wrench";
inline constexpr std::string_view sparkplug = "sparkplug";
inline constexpr std::string_view meat = "meat";
inline constexpr std::string_view specialkey = "specialkey";
inline constexpr std::string_view book = "book";
inline constexpr std::string_view pepperspray = "pepperspray";
inline constexpr std::string_view remotecontrol = "remotecontrol";
inline constexpr std::string_view birdseed = "birdseed";
inline constexpr std::string_view freezetrap = "freezetrap";

// Targets the held items are used on, in the order the look ray tests them after the items.
inline constexpr std::string_view bluekabel = "bluekabel";
inline constexpr std::string_view bluekabelcellar = "bluekabelcellar";
inline constexpr std::string_view bluekabelvind = "bluekabelvind";
inline constexpr std::string_view planka = "planka";
inline constexpr std::string_view plankavind = "plankavind";
inline constexpr std::string_view exitdoor = "exitdoor";
// Three tags share this stem: `hanglockkey` is an item, while `hanglock` and `hanglockgarage` are
// two separate targets.
inline constexpr std::string_view hanglock = "hanglock";
inline constexpr std::string_view hanglockgarage = "hanglockgarage";
inline constexpr std::string_view phpadlock = "phpadlock";
inline constexpr std::string_view dpadlock = "dpadlock";
inline constexpr std::string_view batteryholder = "batteryholder";
inline constexpr std::string_view safedoor = "safedoor";
inline constexpr std::string_view vapenskopdoor = "vapenskopdoor";
inline constexpr std::string_view tavelbitar = "tavelbitar";
inline constexpr std::string_view screw1 = "screw1";
inline constexpr std::string_view screw2 = "screw2";
inline constexpr std::string_view camera = "camera";
inline constexpr std::string_view giljocutarea = "giljocutarea";
inline constexpr std::string_view stortkugg = "stortkugg";
inline constexpr std::string_view brunn = "brunn";
// The `screwout` tags are a separate family from `screw1` and `screw2`; the numbers overlap, but
// `screw1` and `screwout1` are different targets.
inline constexpr std::string_view screwout1 = "screwout1";
inline constexpr std::string_view screwout2 = "screwout2";
inline constexpr std::string_view screwout3 = "screwout3";
inline constexpr std::string_view screwout4 = "screwout4";
inline constexpr std::string_view topplocksskruv = "topplocksskruv";
// This and the next three tags end in `Place` with a capital P, while `bookplace` further down is
// all lower case. Comparison is case-sensitive, so the spelling has to be kept as it stands.
inline constexpr std::string_view topplockPlace = "topplockPlace";
inline constexpr std::string_view carbatteryPlace = "carbatteryPlace";
inline constexpr std::string_view fueltankPlace = "fueltankPlace";
inline constexpr std::string_view sparkplugPlace = "sparkplugPlace";
inline constexpr std::string_view platevind = "platevind";
inline constexpr std::string_view vind2lock = "vind2lock";
inline constexpr std::string_view bookplace = "bookplace";
inline constexpr std::string_view spak = "spak";
inline constexpr std::string_view lockmotor = "lockmotor";
inline constexpr std::string_view remoteLock = "remoteLock";
inline constexpr std::string_view birdseedplate = "birdseedplate";
inline constexpr std::string_view sprint1 = "sprint1";
// Stands between `sprint1` and `sprint2` on purpose of order: `kUses` lists the three in this same
// sequence, so keep both places in step when moving one.
inline constexpr std::string_view prisondoorlocked = "prisondoorlocked";
inline constexpr std::string_view sprint2 = "sprint2";

// Holds 43 tags, from `avbitare` at index 0 to `freezetrap` at index 42. The size is deduced, so a
// tag declared above but left out here compiles and is simply missed by code that walks the array.
inline constexpr std::array kItems{
    avbitare,      hammer,      vas,          vas2,         safekey,
    exitkey,       hanglockkey, dpadlockCode, armborst,     arrow,
    weaponkey,     screwdriver, plankawalk,   battery,      tb1,
    tb2,           tb3,         tb4,          playhousekey, melon,
    teddy,         kugg1,       kugg2,        message,      brunnsvevpickup,
    shotgun,       ammo,        shotgunp1,    shotgunp2,    shotgunp3,
    carkey,        topplock,    carbattery,   gascan,       wrench,
    sparkplug,     meat,        specialkey,   book,         pepperspray,
    remotecontrol, birdseed,    freezetrap};
// Holds 39 tags, from `bluekabel` at index 0 to `sprint2` at index 38, with no tag shared with
// `kItems`. Each element must be a `string_view`; a bare literal in the list would break the type
// deduction.
inline constexpr std::array kUses{bluekabel,      bluekabelcellar,  bluekabelvind,   planka,
                                  plankavind,     exitdoor,         hanglock,        hanglockgarage,
                                  phpadlock,      dpadlock,         batteryholder,   safedoor,
                                  vapenskopdoor,  tavelbitar,       screw1,          screw2,
                                  camera,         giljocutarea,     stortkugg,       brunn,
                                  screwout1,      screwout2,        screwout3,       screwout4,
                                  topplocksskruv, topplockPlace,    carbatteryPlace, fueltankPlace,
                                  sparkplugPlace, platevind,        vind2lock,       bookplace,
                                  spak,           lockmotor,        remoteLock,      birdseedplate,
                                  sprint1,        prisondoorlocked, sprint2};

// Tags the fall-through treats apart.
inline constexpr std::string_view Untagged = "Untagged";
// Has no counterpart in `doortags`, and differs by case from the clip name `SmallDoorLocked` in
// `doorclips`.
inline constexpr std::string_view smalldoorLocked = "smalldoorLocked";

} // namespace game::itemtags
