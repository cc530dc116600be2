/*
 * Makes participants, classes, rounds and rating lists out of plain numbers, without chance, so
 * that repeated runs give the same data. Names come from fixed word lists indexed by remainders. A
 * class has to be added before its rounds, because a round looks up the class record and continues
 * the counters that it keeps. Both ways to write a rating list share one writer, which asks a
 * function for the person of each row.
 */
#include "tests/support/sample_data.h"

#include <bit>

namespace {

Seite seite_von(const Teilnehmer& t)
{
    // The values go in by position, so their order has to follow the members of `Seite`.
    return {t.lfd_nr, t.name, t.verein, t.ttr, t.geb_jahr, t.age_group, t.player, t.internalnr};
}

/// A word of three syllables; 4096 numbers in a row give different ones.
QString invented_word(int number)
{
    static const QStringList starts{"Al",  "Bir", "Dor",  "Esch", "Fal", "Grün", "Häu", "Il",
                                    "Kra", "Lin", "Moos", "Nie",  "Öl",  "Rei",  "Wei", "Zed"};
    static const QStringList middles{"a",  "be",  "de", "en", "fel", "gen", "i",   "ken",
                                     "le", "mer", "ne", "o",  "ren", "ßen", "ter", "wal"};
    static const QStringList ends{"au",    "bach", "berg", "dorf", "eck",  "feld",  "hain", "heim",
                                  "horst", "ing",  "loh",  "moor", "ried", "stein", "tal",  "wald"};
    // The number is read as three digits to the base 16, the lowest first: 300 is 12 + 2 * 16 + 1
    // * 256 and gives "Öldebach". From 4096 on the words repeat.
    return starts[number % 16] + middles[number / 16 % 16] + ends[number / 256 % 16];
}

void write_rating_rows(const Arbeitsordner& ordner, int count,
                       const std::function<Verbandsspieler(int)>& person, const QString& missing_field)
{
    struct Column {
        QString name;
        int width;
        QString Verbandsspieler::*member;
    };
    std::vector<Column> columns{
        {"INTERNALNR", 15, &Verbandsspieler::internalnr}, {"NACHNAME", 30, &Verbandsspieler::nachname},
        {"VORNAME", 25, &Verbandsspieler::vorname},       {"VEREIN", 40, &Verbandsspieler::verein},
        {"BEZIRK", 30, &Verbandsspieler::bezirk},         {"SEX", 1, &Verbandsspieler::sex},
        {"GEB_JAHR", 4, &Verbandsspieler::geb_jahr},      {"TTR", 4, &Verbandsspieler::ttr}};
    // The name may come in small letters. An empty one matches no column, so all of them stay.
    std::erase_if(columns, [&](const Column& column) { return column.name == missing_field.toUpper(); });

    std::vector<xbase::Field> fields;
    for (const Column& column : columns)
        fields.push_back({column.name, xbase::Type::text, column.width});
    // It has no member behind it and is never filled. It must come last, so that the field numbers
    // counted in the loop below agree with `columns`.
    fields.push_back({"VERBAND", xbase::Type::text, 6});

    xbase::Table table(xbase::Layout(fields), ordner.path_of(datei::ttr_tabelle));
    for (int row = 0; row < count; ++row) {
        const Verbandsspieler spieler = person(table.append());
        for (int field = 0; const Column& column : columns)
            table.set_text({row, field++}, spieler.*column.member);
    }
    table.save_whole(files::Flush::no);
}

} // namespace

Teilnehmer sample_teilnehmer(int lfd_nr, const QString& ak)
{
    static const QStringList nachnamen{"Adler", "Öztal", "Birke", "Weiß",  "Dachs", "Müller", "Esche",
                                       "Falke", "Zeder", "Häher", "Linde", "Iltis", "Kranich"};
    static const QStringList vornamen{"Anna",  "Jörg", "Cleo",  "René", "Emil",
                                      "Frida", "Gero", "Hanna", "Ingo"};
    static const QStringList vereine{"TTC Ahorntal", "SV Bergblick", "TSV Überlauf", "DJK Moorbach",
                                     "TV Eichfeld"};
    // The lists of 13 surnames and 9 first names have no common factor, so full names repeat only
    // after 117 numbers. Number 7 is "Falke Hanna" of "TSV Überlauf", born in 1967, with a rating
    // of 1993.
    return {.lfd_nr = lfd_nr,
            .name = nachnamen[lfd_nr % nachnamen.size()] + ' ' + vornamen[lfd_nr % vornamen.size()],
            .verein = vereine[lfd_nr % vereine.size()],
            .geb_jahr = QString::number(1960 + lfd_nr % 50),
            .ak = ak,
            .ttr = QString::number(2000 - lfd_nr)};
}

void add_sample_class(const Arbeitsordner& ordner, const QString& ak, int count, int gewinnsaetze)
{
    auto teilnehmer = ordner.ch_Teiln();
    // The size grows with each pass, so the numbers run on without a gap, also from one class to
    // the next.
    for (int i = 0; i < count; ++i)
        teilnehmer.append(sample_teilnehmer(teilnehmer.size() + 1, ak));
    teilnehmer.save();

    auto klassen = ordner.ch_Ak_ausw();
    // The bit width is the number of halvings that bring the field down to one: 52 participants
    // give 6 for 51, and 2 more because there are over 4, so 8 rounds; 4 participants give 2. The
    // count must be at least 1, as the subtraction is unsigned. The code name follows the number
    // of classes already there, "#A" for the first.
    klassen.append({.ak = ak,
                    .ak_anz = count,
                    .max_runden = static_cast<int>(std::bit_width(count - 1U)) + (count > 4 ? 2 : 0),
                    .t2_5satz = gewinnsaetze,
                    .code_name = QString("#") + QChar(u'A' + klassen.size())});
    klassen.save();
}

void add_sample_round(const Arbeitsordner& ordner, const QString& ak)
{
    auto klassen = ordner.ch_Ak_ausw();
    // The class must exist already. The reference reaches into the table, so the counters changed
    // through it are stored when `klassen` is saved.
    Altersklasse& klasse = *klassen.find(&Altersklasse::ak, ak);
    const int runde = ++klasse.akt_runde;
    // Keeps the last match number before this round; the loop below counts on from there.
    klasse.spiel_vor = klasse.spiel_akt;

    auto teilnehmer = ordner.teilnehmer_der_klasse(ak);
    auto spiele = ordner.create<Spiel>(Runden_Dateiname(ak, runde));
    const int half = teilnehmer.size() / 2;
    for (int i = 0; i < half; ++i) {
        Teilnehmer& a = teilnehmer[i];
        // The first half meets the second, shifted by one place each round. With 6 participants
        // round 1 pairs places 0-3, 1-4 and 2-5, round 2 pairs 0-4, 1-5 and 2-3. After `half`
        // rounds the pairs come again.
        Teilnehmer& b = teilnehmer[half + (i + runde - 1) % half];
        a.runde(runde).ru = b.lfd_nr;
        b.runde(runde).ru = a.lfd_nr;
        spiele.append(
            {.runde = runde, .spiel = ++klasse.spiel_akt, .ak = ak, .a = seite_von(a), .b = seite_von(b)});
    }
    // With 7 participants `half` is 3 and place 6 is left over. The bye gets an entry without an
    // opponent and uses up no match number.
    if (teilnehmer.size() % 2 == 1) {
        Teilnehmer& letzter = teilnehmer[2 * half];
        letzter.freilos = runde;
        spiele.append({.runde = runde, .a = {letzter.lfd_nr, letzter.name, letzter.verein, letzter.ttr}});
    }
    teilnehmer.save();
    spiele.save();
    klassen.save();
}

void add_largest_tournament(const Arbeitsordner& ordner)
{
    for (int i = 0; i < 18; ++i) {
        const QString ak = i == 0 ? QString("Herren") : QString("Klasse %1").arg(i);
        // The classes add up to 128 + 4 * 52 + 13 * 51 = 999 participants, and the rounds to 6 * 9
        // + 12 * 8 = 150.
        add_sample_class(ordner, ak, i == 0 ? 128 : i <= 4 ? 52 : 51);
        for (int runde = 1; runde <= (i < 6 ? 9 : 8); ++runde)
            add_sample_round(ordner, ak);
    }
}

Verbandsspieler sample_verbandsspieler(int nummer)
{
    static const QStringList vornamen{"Anna", "Jörg",  "Cleo", "René",  "Emil", "Frida",
                                      "Gero", "Hanna", "Ingo", "Klara", "Lutz", "Mia",
                                      "Nils", "Olga",  "Paul", "Rita",  "Sören"};
    static const QStringList vereinsarten{"TTC ", "SV ", "Turnverein "};
    // No step shares a factor with its range, so as many numbers in a row as the range is wide
    // give each value once. The step is 64 bits wide because 299999 * 7919 doesn't fit into an
    // int.
    const auto spread = [nummer](qint64 step, int range) { return static_cast<int>(nummer * step % range); };
    const int verein = spread(7919, 9000);
    // The club number alone decides kind, name and district, so a club stays in one district.
    // Person 1 has club 7919: kind 2 and word 1919 make "Turnverein Zedkenheim". The words stay
    // different because 2999 and 119 * 33 = 3927 are below 4096.
    return {.nachname = invented_word(spread(2731, 4096)),
            .vorname = vornamen[nummer % vornamen.size()],
            .verein = vereinsarten[verein / 3000] + invented_word(verein % 3000),
            .bezirk = invented_word(verein % 120 * 33),
            .sex = nummer % 3 == 0 ? "w" : "m",
            .geb_jahr = QString::number(1940 + spread(31, 79)),
            .ttr = QString::number(700 + spread(613, 1709)),
            .internalnr = QString("NU%1").arg(1000000 + nummer)};
}

void write_rating_list(const Arbeitsordner& ordner, const std::vector<Verbandsspieler>& spieler,
                       const QString& missing_field)
{
    write_rating_rows(
        ordner, static_cast<int>(spieler.size()), [&](int row) { return spieler[row]; }, missing_field);
}

// Each person is made only when its row is written, so a long list needs no vector of persons.
void write_sample_rating_list(const Arbeitsordner& ordner, int count)
{
    write_rating_rows(ordner, count, sample_verbandsspieler, {});
}
