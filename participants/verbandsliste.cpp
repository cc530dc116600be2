/*
 * Copies the rating list into the table ctt_Wahl and answers sorting, filtering and counting from
 * it. The constructor reads the source in pieces; anhaengen builds each record in one reused
 * buffer and counts the player under district and club in vereine_, which is sorted at the end.
 * reihenfolge orders rows by keys made of stored bytes, and gefiltert narrows a given list of
 * rows. bezirke and vereine take their numbers from vereine_ without going through the table.
 */
#include "participants/verbandsliste.h"

#include "data_store/arbeitsordner.h"
#include "data_store/ttr_tabelle.h"
#include "platform_adapters/code_page.h"
#include "platform_adapters/collation.h"
#include "platform_adapters/fixed_keys.h"

#include <QHashFunctions>

#include <array>
#include <numeric>

namespace {

using Feld = Verbandsliste::Feld;

constexpr int bezirk_filter_laenge = 15;
constexpr int verein_filter_laenge = 16;

// The columns must stand in the order of the enum Feld, whose values serve as column numbers.
xbase::Layout ctt_wahl_layout()
{
    constexpr auto text = xbase::Type::text;
    return xbase::Layout({{"m_P", text, 1},
                          {"Name", text, 25},
                          {"Verein", text, 30},
                          {"Bezirk", text, 18},
                          {"Sex", text, 1},
                          {"Geb_Jahr", text, 4},
                          {"ttr", text, 4},
                          {"InternalNr", text, 13},
                          {"hf", text, 1},
                          {"Nachname", text, 20},
                          {"Vorname", text, 15}});
}

std::vector<Feld> schluesselfelder(Feld feld)
{
    switch (feld) {
    case Feld::Bezirk:
        return {feld, Feld::Verein};
    case Feld::Verein:
    case Feld::Geb_Jahr:
        return {feld, Feld::Name};
    default:
        return {feld};
    }
}

/// Turns a rating as stored into a key that puts the highest first and the blank ones last.
void absteigend_nach_wert(std::span<char> ttr)
{
    // For example "987 " first becomes " 987", so that it compares as a number with "1012".
    // Inverting the bytes then reverses the order: "1012" begins with CE, " 987" with DF. In a
    // blank rating all four bytes are DF, and since inverted digits run from C6 to CF, it comes
    // last.
    const auto blanks = std::find_if(ttr.rbegin(), ttr.rend(), [](char c) { return c != ' '; }).base();
    std::rotate(ttr.begin(), blanks, ttr.end());
    for (char& byte : ttr)
        byte = static_cast<char>(~byte);
}

char grossbuchstabe(char byte)
{
    // Built at the first call, so that a comparison needs no decoding. The index must be unsigned,
    // since a plain char can be negative from 0x80 on.
    static const QByteArray gross = [] {
        QByteArray alle;
        for (int code = 0; code < 256; ++code)
            alle += static_cast<char>(code);
        return cp1252::encode(cp1252::upper(cp1252::decode(alle)));
    }();
    return gross[static_cast<unsigned char>(byte)];
}

QByteArray filtertext(const QString& wert, int laenge)
{
    // The cut comes first, so leading blanks use up part of the length. A text of blanks alone
    // ends up empty and filters nothing.
    return cp1252::encode(cp1252::upper(wert.left(laenge)).trimmed());
}

/// Compares as many characters as the shorter of the two has.
bool beginnt_gleich(QByteArrayView text, QByteArrayView filtertext)
{
    // An empty filter text compares 0 characters and so matches. "OST" matches "Ostalb", as both
    // sides are capitalised.
    const qsizetype laenge = std::min(text.size(), filtertext.size());
    return std::ranges::equal(text.first(laenge), filtertext.first(laenge), {}, grossbuchstabe);
}

} // namespace

int jahrgang_vorschlag(QDate heute)
{
    return heute.year() - (heute.month() <= 6 ? 17 : 18);
}

QString bezirk_vorgabe(const Arbeitsordner& ordner)
{
    for (const Einstellung& satz : ordner.f_vari_ch()) {
        if (satz.zweck.startsWith("BEZ_FILTER"))
            return satz.daten.trimmed();
    }
    return {};
}

Verbandsliste::Einlesen::Einlesen(const xbase::Layout& layout)
    : satz(layout.record_length(), ' '), // every field is text, so blanks make the empty record
      stellen(1024, {0, -1})
{
    // The spans point into the buffer of satz, so satz must keep its size and its buffer as long
    // as they are used.
    for (int feld = 0; feld < layout.size(); ++feld)
        felder.at(feld) = std::span(satz.data() + layout.offset(feld), layout[feld].width);
}

Verbandsliste::Verbandsliste(const Arbeitsordner& ordner)
    : table_(ctt_wahl_layout(), ordner.path_of("ctt_Wahl.dbf"))
{
    using T = TtrTabelle;
    Einlesen einlesen(table_.layout());
    T::read_in_pieces(
        ordner, {T::Nachname, T::Vorname, T::Verein, T::Bezirk, T::Sex, T::Geb_Jahr, T::TTR, T::InternalNr},
        [&](int personen) { table_.reserve(personen); },
        [&](const T& quelle) {
            for (int satz = 0; satz < quelle.size(); ++satz)
                anhaengen(quelle, satz, einlesen);
        });
    table_.save_whole(files::Flush::no);
    // Sorting moves the clubs and so invalidates the positions in einlesen.stellen. It has to wait
    // until the last record is read.
    std::ranges::sort(vereine_, {}, [](const VereinImBezirk& v) { return std::tie(v.bezirk, v.verein); });
}

/// Puts the record together in place and appends it whole.
void Verbandsliste::anhaengen(const TtrTabelle& quelle, int satz, Einlesen& einlesen)
{
    std::array<QByteArray, 2> platz; // the district's and the club's apart, since both are kept
    // Cut to the field's width, in the blanks of the empty record.
    einlesen.satz.fill(' ');
    const auto eintragen = [&](Feld nach, QByteArrayView wert) {
        const std::span<char> feld = einlesen.felder[nach];
        std::copy_n(wert.data(), std::min<qsizetype>(wert.size(), std::ssize(feld)), feld.begin());
    };
    const auto kopieren = [&](TtrTabelle::Feld von, Feld nach, int raum = 0) {
        const QByteArrayView wert = quelle.bytes(satz, von, platz[raum]);
        eintragen(nach, wert);
        return wert;
    };
    kopieren(TtrTabelle::Nachname, Nachname);
    kopieren(TtrTabelle::Vorname, Vorname);
    kopieren(TtrTabelle::Sex, Sex);
    kopieren(TtrTabelle::Geb_Jahr, Geb_Jahr);
    kopieren(TtrTabelle::TTR, ttr);
    kopieren(TtrTabelle::InternalNr, InternalNr);
    eintragen(m_P, "+");

    // The last name as cut, without the blanks and zero bytes at its end, a comma and the first name as
    // cut, with its blanks.
    const std::span<const char> vorname = einlesen.felder[Vorname];
    std::span<const char> nachname = einlesen.felder[Nachname];
    while (!nachname.empty() && (nachname.back() == ' ' || nachname.back() == '\0'))
        nachname = nachname.first(nachname.size() - 1);
    // The size is the sum of the widths of Nachname and Vorname and one for the comma, and the
    // copies below don't check it. Name takes 25 bytes of this: a last name of 20 leaves 25 - 20 -
    // 1 = 4 for the first name.
    std::array<char, 20 + 1 + 15> name{};
    auto ende = std::ranges::copy(nachname, name.begin()).out;
    *ende++ = ',';
    ende = std::ranges::copy(vorname, ende).out;
    eintragen(Name, QByteArrayView(name.data(), ende - name.begin()));

    // Uncut, so that the lists of districts and clubs give them whole.
    const QByteArrayView bezirk = kopieren(TtrTabelle::Bezirk, Bezirk);
    const QByteArrayView verein = kopieren(TtrTabelle::Verein, Verein, 1);
    table_.append(einlesen.satz);

    ++vereine_[vereinsstelle(einlesen, bezirk, verein)].anzahl;
}

int Verbandsliste::vereinsstelle(Einlesen& einlesen, QByteArrayView bezirk, QByteArrayView verein)
{
    auto& stellen = einlesen.stellen;
    const auto eintragen = [&stellen](std::size_t hash, int stelle) {
        for (std::size_t platz = hash;; ++platz) {
            auto& frei = stellen[platz & (stellen.size() - 1)];
            if (frei.second < 0)
                return void(frei = {hash, stelle});
        }
    };
    const std::size_t hash = qHash(bezirk, qHash(verein));
    // Goes on from the hash place by place until it meets the club or a free place; the free
    // places make sure that the loop ends. The mask works because the number of places is a power
    // of two: 1024 at first, then doubled.
    for (std::size_t platz = hash;; ++platz) {
        const auto [anderer, stelle] = stellen[platz & (stellen.size() - 1)];
        if (stelle < 0)
            break;
        if (anderer == hash && vereine_[stelle].bezirk == bezirk && vereine_[stelle].verein == verein)
            return stelle;
    }

    const int neu = static_cast<int>(vereine_.size());
    vereine_.push_back({bezirk.toByteArray(), verein.toByteArray()});
    // The 512th club still fits, as 2 * 512 isn't more than 1024, while the 513th doubles the
    // places to 2048. The old entries then need new places, since the mask has changed, but their
    // stored hashes needn't be computed again.
    if (2 * vereine_.size() > stellen.size()) {
        auto alte =
            std::exchange(stellen, std::vector(stellen.size() * 2, std::pair<std::size_t, int>(0, -1)));
        for (const auto& [h, stelle] : alte) {
            if (stelle >= 0)
                eintragen(h, stelle);
        }
    }
    eintragen(hash, neu);
    return neu;
}

std::vector<int> Verbandsliste::reihenfolge(std::span<const int> zeilen, Feld feld) const
{
    const std::vector<Feld> felder = schluesselfelder(feld);
    int breite = 0;
    for (const Feld teil : felder)
        breite += table_.layout()[teil].width;

    FixedKeys schluessel(static_cast<int>(zeilen.size()), breite);
    for (int position = 0; const int zeile : zeilen) {
        const std::span<char> bytes = schluessel[position++];
        auto ende = bytes.begin();
        for (const Feld teil : felder) {
            const QByteArrayView wert = table_.stored({zeile, teil});
            ende = std::copy_n(wert.data(), wert.size(), ende);
        }
        if (feld == ttr)
            absteigend_nach_wert(bytes);
    }
    return schluessel.order();
}

std::vector<int> Verbandsliste::sortiert(Feld feld) const
{
    std::vector<int> alle(size());
    std::iota(alle.begin(), alle.end(), 0);
    // reihenfolge returns positions in the list it was given. Here the list is 0, 1, 2 and so on,
    // so positions and row numbers are the same.
    return reihenfolge(alle, feld);
}

std::vector<int> Verbandsliste::gefiltert(std::span<const int> zeilen, const Spielerfilter& filter) const
{
    using Jahrgaenge = Spielerfilter::Jahrgaenge;
    const QByteArray bezirk = filtertext(filter.bezirk, bezirk_filter_laenge);
    const QByteArray verein = filtertext(filter.verein, verein_filter_laenge);
    const QByteArray jahr = QByteArray::number(filter.jahr);
    // Years are compared as text, which works for four digits. A blank year sorts before any
    // digit, so it passes for seniors and not for youth.
    const auto im_jahrgang = [&](QByteArrayView geb_jahr) {
        return filter.jahrgaenge == Jahrgaenge::alle ||
               (filter.jahrgaenge == Jahrgaenge::jugend ? geb_jahr >= jahr : geb_jahr <= jahr);
    };

    if (bezirk.isEmpty() && verein.isEmpty() && filter.jahrgaenge == Jahrgaenge::alle)
        return {zeilen.begin(), zeilen.end()};

    // In record order, since jumping about in the table would take several times as long.
    std::vector<bool> passt(size());
    for (int zeile = 0; zeile < size(); ++zeile) {
        passt[zeile] = beginnt_gleich(table_.stored({zeile, Bezirk}), bezirk) &&
                       beginnt_gleich(table_.stored({zeile, Verein}), verein) &&
                       im_jahrgang(table_.stored({zeile, Geb_Jahr}));
    }
    std::vector<int> passende;
    // Copied from zeilen, so that the rows keep the order they came in.
    std::ranges::copy_if(zeilen, std::back_inserter(passende),
                         [&](int zeile) -> bool { return passt[zeile]; });
    return passende;
}

std::vector<Spielerzahl> Verbandsliste::bezirke() const
{
    std::vector<Spielerzahl> bezirke;
    for (const VereinImBezirk& verein : vereine_) {
        // vereine_ is sorted by district, so the clubs of a district stand together and comparing
        // with the last entry is enough.
        if (const QString name = cp1252::decode(verein.bezirk);
            bezirke.empty() || bezirke.back().name != name)
            bezirke.push_back({name});
        bezirke.back().anzahl += verein.anzahl;
    }
    return bezirke;
}

std::vector<Spielerzahl> Verbandsliste::vereine(const Spielerfilter& filter) const
{
    const QByteArray bezirk = filtertext(filter.bezirk, bezirk_filter_laenge);
    std::vector<Spielerzahl> vereine;
    for (const VereinImBezirk& verein : vereine_) {
        if (beginnt_gleich(verein.bezirk, bezirk))
            vereine.push_back({cp1252::decode(verein.verein), verein.anzahl});
    }
    if (bezirk.isEmpty())
        return vereine;
    // A filter text can match several districts, whose clubs follow one another district by
    // district, so they have to be sorted again by name.
    return sorted_by(vereine, [](const Spielerzahl& verein) { return cp1252::encode(verein.name); });
}
