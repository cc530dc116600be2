/*
 * Finds the tournament's tables in one folder and opens them as typed records. Each access goes
 * from a file name through `path_of` and `read` to a `TableOf`; the narrower queries filter or
 * search what was read. The object keeps nothing but the path, so two calls give two independent
 * tables, and a change reaches the file only when the caller saves the table it was made in.
 */
#include "data_store/arbeitsordner.h"

#include "platform_adapters/collation.h"

#include <QDir>

template class xbase::TableOf<Teilnehmer>;
template class xbase::TableOf<Altersklasse>;
template class xbase::TableOf<Spiel>;

// Made absolute at once, so a later change of the current directory doesn't move the folder.
Arbeitsordner::Arbeitsordner(const QString& path) : path_(QDir(path).absolutePath()) {}

QString Arbeitsordner::path_of(const QString& name) const
{
    return files::path_in(path_, name);
}

bool Arbeitsordner::contains(const QString& name) const
{
    return QFileInfo::exists(path_of(name));
}

void Arbeitsordner::remove(const QString& name) const
{
    files::remove(path_of(name));
}

xbase::Table Arbeitsordner::read(const QString& name) const
{
    return xbase::Table::read(path_of(name));
}

TableOf<Teilnehmer> Arbeitsordner::ch_Teiln() const
{
    return open<Teilnehmer>(datei::ch_Teiln);
}

TableOf<Altersklasse> Arbeitsordner::ch_Ak_ausw() const
{
    return open<Altersklasse>(datei::ch_Ak_ausw);
}

TableOf<Einstellung> Arbeitsordner::f_vari_ch() const
{
    return open<Einstellung>(datei::f_vari_ch);
}

TableOf<AkXcode> Arbeitsordner::ak_xcode() const
{
    return open<AkXcode>(datei::ak_xcode);
}

TableOf<Konkurrenz> Arbeitsordner::tournament() const
{
    return open<Konkurrenz>(datei::tournament);
}

TableOf<SpielerTtr> Arbeitsordner::Spieler_ttr() const
{
    return open<SpielerTtr>(datei::Spieler_ttr);
}

TableOf<Teilnehmer> Arbeitsordner::teilnehmer_der_klasse(const QString& ak) const
{
    xbase::Table alle = read(datei::ch_Teiln);
    // Looked up first, because the next statement moves the table away.
    const int feld = alle.field("ak");
    return TableOf<Teilnehmer>(std::move(alle), [&](const xbase::Table& table, int row) {
        return xbase::Code::get(table, {row, feld}) == ak;
    });
}

TableOf<Teilnehmer> Arbeitsordner::teilnehmer_mit_nummern(int nr_a, int nr_b) const
{
    xbase::Table alle = read(datei::ch_Teiln);
    const int feld = alle.field("lfd_nr");
    return TableOf<Teilnehmer>(std::move(alle), [&](const xbase::Table& table, int row) {
        const int nr = table.number({row, feld});
        // An empty number reads as 0 and must not match: 7 and 0 give the record with number 7,
        // not all those without a number.
        return nr != 0 && (nr == nr_a || nr == nr_b);
    });
}

std::optional<Altersklasse> Arbeitsordner::klasse(const QString& ak) const
{
    auto klassen = ch_Ak_ausw();
    const Altersklasse* klasse = klassen.find(&Altersklasse::ak, ak);
    // Returns a copy, since the pointer leads into the local table, which ends here.
    return klasse ? std::optional(*klasse) : std::nullopt;
}

std::vector<Altersklasse> Arbeitsordner::klassen_nach_code() const
{
    return sorted_by(ch_Ak_ausw(), [](const Altersklasse& klasse) { return german_key(klasse.ak); });
}

bool Arbeitsordner::hat_runde(const QString& ak, int runde) const
{
    return contains(Runden_Dateiname(ak, runde));
}

TableOf<Spiel> Arbeitsordner::runde(const QString& ak, int runde) const
{
    return open<Spiel>(Runden_Dateiname(ak, runde));
}

// Joins the rounds in ascending order: 1 to 3 without a table for round 2 gives the rows of 1,
// then those of 3. If `von_runde` is above `bis_runde`, the result is empty.
std::vector<Spiel> Arbeitsordner::spiele(const QString& ak, int von_runde, int bis_runde) const
{
    std::vector<Spiel> alle;
    for (int nummer = von_runde; nummer <= bis_runde; ++nummer) {
        if (hat_runde(ak, nummer))
            std::ranges::move(runde(ak, nummer), std::back_inserter(alle));
    }
    return alle;
}

bool Arbeitsordner::runde_vollstaendig(const QString& ak, int runde) const
{
    // The file is checked first, since opening a missing table throws. `this->` is needed because
    // the parameter hides the method.
    return hat_runde(ak, runde) && ist_vollstaendig(this->runde(ak, runde));
}
