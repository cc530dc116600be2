/*
 * Holds the built-in list that pairs click-TT age groups with class codes, and describes the
 * columns of the table for such pairs. The list is constant data made of C strings; a function
 * turns it row by row into records, in list order and with its repeats. List and columns depend on
 * each other: an entry has to fit the widths given in the column description.
 */
#include "data_store/ak_xcode.h"

using namespace xbase;

namespace {

// Left is the age group, right the class code of at most 9 characters, so long names are
// shortened: "Seniorinnen 40" becomes "S'in AK40". An age group may return with another code:
// "Senioren 40 A" has "Sen AK40A" in the upper part and "Sen 40 A" among the Bavarian classes, so
// a search from the top meets "Sen AK40A" first. Moving a row can change which one is found. The
// code of the row that heads the Bavarian part repeats the text of `byttv_marke`; the two must
// stay equal.
constexpr std::pair<const char*, const char*> zeilen[] = {
    {"Jugend", "Jugend"},
    {"Jungen 19", "Jungen 19"},
    {"Jungen 19 A", "Jung. 19a"},
    {"Jungen 19 B", "Jung. 19b"},
    {"Jungen 19 C", "Jung. 19c"},
    {"Jungen 19 D", "Jung. 19d"},
    {"Jungen 18", "Jungen 18"},
    {"Jungen 18 A", "Jung. 18a"},
    {"Jungen 18 B", "Jung. 18b"},
    {"Jungen 18 C", "Jung. 18c"},
    {"Jungen 18 D", "Jung. 18d"},
    {"Jungen 17", "Jungen 17"},
    {"Jungen 16", "Jungen 16"},
    {"Jungen 15", "Jungen 15"},
    {"Jungen 14", "Jungen 14"},
    {"Jungen 13", "Jungen 13"},
    {"Jungen 13 A", "Jung. 13a"},
    {"Jungen 13 B", "Jung. 13b"},
    {"Jungen 13 C", "Jung. 13c"},
    {"Jungen 12", "Jungen 12"},
    {"Jungen 11", "Jungen 11"},
    {"Jungen 10", "Jungen 10"},
    {"Mädchen 19", "Mäd. 19"},
    {"Mädchen 19 A", "Mäd. 19a"},
    {"Mädchen 19 B", "Mäd. 19b"},
    {"Mädchen 18", "Mäd. 18"},
    {"Mädchen 18 A", "Mäd. 18a"},
    {"Mädchen 18 B", "Mäd. 18b"},
    {"Mädchen 18 C", "Mäd. 18c"},
    {"Mädchen 18 D", "Mäd. 18d"},
    {"Mädchen 17", "Mäd. 17"},
    {"Mädchen 16", "Mäd. 16"},
    {"Mädchen 15", "Mäd. 15"},
    {"Mädchen 14", "Mäd. 14"},
    {"Mädchen 13", "Mäd. 13"},
    {"Mädchen 12", "Mäd. 12"},
    {"Mädchen 11", "Mäd. 11"},
    {"Mädchen 10", "Mäd. 10"},
    {"Junioren 22", "Junioren"},
    {"Juniorinnen 22", "Junior'in"},
    {"Herren", "Herren"},
    {"Herren S", "Herren S"},
    {"Herren S/A", "Herren SA"},
    {"Herren A", "Herren A"},
    {"Herren S/B", "Herren SB"},
    {"Herren B", "Herren B"},
    {"Herren C", "Herren C"},
    {"Herren D", "Herren D"},
    {"Herren E", "Herren E"},
    {"Herren F", "Herren F"},
    {"Damen", "Damen"},
    {"Damen S", "Damen S"},
    {"Damen S/A", "Damen SA"},
    {"Damen A", "Damen A"},
    {"Damen B", "Damen B"},
    {"Damen C", "Damen C"},
    {"Damen D", "Damen D"},
    {"Aktive Mixed", "Mixed"},
    {"Aktive A Mixed", "Mixed A"},
    {"Aktive B Mixed", "Mixed B"},
    {"Seniorinnen", "Seniorin"},
    {"Seniorinnen A", "SeniorinA"},
    {"Seniorinnen B", "SeniorinB"},
    {"Seniorinnen 40", "S'in AK40"},
    {"Seniorinnen 50", "S'in AK50"},
    {"Seniorinnen 60", "S'in AK60"},
    {"Seniorinnen 65", "S'in AK65"},
    {"Seniorinnen 70", "S'in AK70"},
    {"Seniorinnen 75", "S'in AK75"},
    {"Seniorinnen 80", "S'in AK80"},
    {"Senioren", "Senioren"},
    {"Senioren A", "SeniorenA"},
    {"Senioren B", "SeniorenB"},
    {"Senioren C", "SeniorenC"},
    {"Senioren D", "SeniorenD"},
    {"Senioren 40", "Sen AK40"},
    {"Senioren 40 A", "Sen AK40A"},
    {"Senioren 40 B", "Sen AK40B"},
    {"Senioren 50", "Sen AK50"},
    {"Senioren 50 A", "Sen AK50A"},
    {"Senioren 50 B", "Sen AK50B"},
    {"Senioren 60", "Sen AK60"},
    {"Senioren 60 A", "Sen AK60A"},
    {"Senioren 60 B", "Sen AK60B"},
    {"Senioren 65", "Sen AK65"},
    {"Senioren 70", "Sen AK70"},
    {"Senioren 75", "Sen AK75"},
    {"Senioren 80", "Sen AK80"},
    {"Senioren A Mixed", "S Mix A"},
    {"Senioren B Mixed", "S Mix B"},
    {"Mini", "Mini"},
    {"Schülerinnen", "Schü'in"},
    {"Schüler", "Schüler"},
    // Classes that click-TT doesn't know.
    {"--> keine Click-tt K", "--> o.ctt"},
    {"Hobby", "Hobby"},
    {"Damen_Herren", "Da / He"},
    {"Seniorinnen/Senioren", "Se'in/Sen"},
    {"Klasse 1", "Klasse 1"},
    {"Klasse 2", "Klasse 2"},
    {"Klasse 3", "Klasse 3"},
    {"Klasse 4", "Klasse 4"},
    {"Klasse 5", "Klasse 5"},
    {"Klasse 6", "Klasse 6"},
    {"Klasse 7", "Klasse 7"},
    {"Klasse 8", "Klasse 8"},
    {"Klasse 9", "Klasse 9"},
    // Classes of the Bavarian federation.
    {"#-#-#-#-#", "--> BYTTV"},
    {"Jugend", "Jugend"},
    {"Jungen", "Jungen"},
    {"Mädchen", "Mädchen"},
    {"Schüler", "Schüler"},
    {"Schüler A", "Schüler A"},
    {"Schüler B", "Schüler B"},
    {"Schüler C", "Schüler C"},
    {"Schülerinnen A", "Schü'in A"},
    {"Schülerinnen B", "Schü'in B"},
    {"Schülerinnen C", "Schü'in C"},
    {"Senioren 40 A", "Sen 40 A"},
    {"Senioren 40 B", "Sen 40 B"},
    {"Senioren 40 C", "Sen 40 C"},
    {"Senioren 40 D", "Sen 40 D"},
    {"Seniorinnen 40 A", "S'in 40 A"},
    {"Seniorinnen 40 B", "S'in 40 B"},
    {"Seniorinnen 40 C", "S'in 40 C"},
    {"Seniorinnen 40 D", "S'in 40 D"},
};

} // namespace

// Ties each field's name and width to its member. "--> BYTTV" fills the 9 characters of "ak" and
// "Seniorinnen/Senioren" the 20 of "age_group", so neither field can be narrowed.
const Columns<AkXcode>& AkXcode::columns()
{
    // The lambda runs once, at the first call; later calls get the same object, so the reference
    // may be kept.
    static const auto columns = [] {
        Columns<AkXcode> c;
        c.add<Text>("age_group", 20, &AkXcode::age_group);
        c.add<Code>("ak", 9, &AkXcode::ak);
        c.add<Text>("vorschlag", 4, &AkXcode::vorschlag);
        c.add<Text>("ak_filter", 2, &AkXcode::ak_filter);
        c.add<Text>("geb_filter", 4, &AkXcode::geb_filter);
        return c;
    }();
    return columns;
}

// Builds a new vector on each call, which the caller owns and may change without touching the
// list.
std::vector<AkXcode> ak_xcode_zeilen()
{
    std::vector<AkXcode> saetze;
    // QString reads a `const char*` as UTF-8, so "Mädchen 19" comes out right only while the
    // literals are compiled as UTF-8. The three members not named here stay empty.
    for (const auto& [age_group, ak] : zeilen)
        saetze.push_back({.age_group = age_group, .ak = ak});
    return saetze;
}
