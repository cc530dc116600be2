#include "app_shell/sicherung.h"

#include "data_store/arbeitsordner.h"
#include "data_store/vorgang.h"
#include "platform_adapters/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString tournament_memo = "tournament.fpt";

QStringList runden_dateien(const Arbeitsordner& ordner)
{
    QStringList namen;
    for (const Altersklasse& klasse : ordner.ch_Ak_ausw()) {
        for (int runde = 1; runde <= klasse.akt_runde; ++runde)
            namen += Runden_Dateiname(klasse.ak, runde);
    }
    return namen;
}

/// Throws when the program could not work with the table.
void probelesen(const Arbeitsordner& ordner, const QString& name)
{
    if (name == datei::ch_Teiln)
        ordner.ch_Teiln();
    else if (name == datei::ch_Ak_ausw)
        ordner.ch_Ak_ausw();
    else if (name == datei::tournament)
        ordner.tournament();
    else if (name == datei::ttr_tabelle || name == datei::Spieler_ttr || name == datei::Players)
        ordner.read(name);
    else
        ordner.open<Spiel>(name);
}

/// A backup is written beside the one before it, into this sub-folder of the backup folder, and put in its
/// place only once it is whole: cut off before, it leaves the backup before it as it was.
const QString entwurf = "~Sicherung_neu";
/// In the draft once every file of the backup is in it.
const QString vollstaendig = "vollstaendig.txt";

/// One direction of the copying: from `quelle` into `ziel`, where `bestand` holds what the target has now.
class Kopierer {
public:
    Kopierer(Arbeitsordner quelle, Arbeitsordner ziel) : Kopierer(std::move(quelle), ziel, ziel) {}

    Kopierer(Arbeitsordner quelle, Arbeitsordner ziel, Arbeitsordner bestand)
        : quelle_(std::move(quelle)), ziel_(std::move(ziel)), bestand_(std::move(bestand)),
          dateien_(files::names_in(quelle_.path()))
    {}

    QStringList vorhandene(QStringList namen) const
    {
        namen.removeIf([this](const QString& name) { return !quelle_.contains(name); });
        return namen;
    }

    QStringList fehlende(QStringList namen) const
    {
        namen.removeIf([this](const QString& name) { return quelle_.contains(name); });
        return namen;
    }

    /// Writes nothing unless all of the tables can be read and each file that changes can be replaced.
    /// `vor_dem_schreiben` runs once that is known.
    void kopieren(const QStringList& tabellen, const std::function<void()>& vor_dem_schreiben = {}) const
    {
        for (const QString& name : tabellen)
            probelesen(quelle_, name);
        // So that a file that can't be replaced is found before the first is replaced.
        for (const QString& name : tabellen) {
            for (const QString& datei : dateien_der_tabelle(name)) {
                if (const QString ziel = ziel_.path_of(datei);
                    !files::can_replace(ziel) && !unveraendert(datei))
                    throw FileError(ziel, "kann nicht geschrieben werden",
                                    "Ist sie schreibgeschützt oder in einem anderen Programm geöffnet ?");
            }
        }
        if (vor_dem_schreiben)
            vor_dem_schreiben();
        for (const QString& name : tabellen)
            tabelle_kopieren(name);
    }

    /// A damaged table must not keep the others from being saved; its failure is given back for the end.
    std::optional<Failure> lesbare_kopieren(const QStringList& tabellen) const
    {
        std::optional<Failure> schaden;
        for (const QString& name : tabellen) {
            if (const auto failures = attempt_each({[&] { probelesen(quelle_, name); }}); failures.empty())
                tabelle_kopieren(name);
            else if (!schaden)
                schaden = failures.front();
        }
        return schaden;
    }

private:
    /// The table file comes last, since it refers to its companions.
    void tabelle_kopieren(const QString& name) const
    {
        if (name == datei::tournament && !memo_setzt_ziel_fort())
            return quelle_.read(name).copy_to(ziel_.path_of(name), files::Flush::to_disk);

        for (const QString& datei : dateien_der_tabelle(name))
            datei_kopieren(datei);
    }

    /// Its companions, then the table file itself.
    QStringList dateien_der_tabelle(const QString& name) const
    {
        QStringList dateien;
        const QString stamm = name.left(name.lastIndexOf(u'.') + 1);
        for (const QString& begleiter : dateien_) {
            if (begleiter.startsWith(stamm, Qt::CaseInsensitive) &&
                !begleiter.sliced(stamm.size()).contains(u'.') &&
                begleiter.compare(name, Qt::CaseInsensitive) != 0)
                dateien += begleiter;
        }
        return dateien << name;
    }

    /// Only then does the table that is about to be replaced still find its memos in the copied memo file.
    bool memo_setzt_ziel_fort() const
    {
        if (!quelle_.contains(tournament_memo) || !bestand_.contains(tournament_memo))
            return true;
        constexpr int next_free_block = 4;
        return files::read(quelle_.path_of(tournament_memo))
            .mid(next_free_block)
            .startsWith(files::read(bestand_.path_of(tournament_memo)).mid(next_free_block));
    }

    /// Most files are those of finished rounds, and a memory stick is slow to write.
    void datei_kopieren(const QString& name) const
    {
        const QByteArray inhalt = files::read(quelle_.path_of(name));
        if (!unveraendert(name, inhalt))
            files::replace(ziel_.path_of(name), inhalt);
    }

    bool unveraendert(const QString& name) const
    {
        return unveraendert(name, files::read(quelle_.path_of(name)));
    }

    bool unveraendert(const QString& name, const QByteArray& inhalt) const
    {
        const QString bisher = bestand_.path_of(name);
        bool gleich = false;
        attempt_each(
            {[&] { gleich = QFileInfo(bisher).size() == inhalt.size() && files::read(bisher) == inhalt; }});
        return gleich;
    }

    Arbeitsordner quelle_;
    Arbeitsordner ziel_;
    Arbeitsordner bestand_;
    QStringList dateien_;
};

QStringList neue_dateien(const QString& entwurfsordner)
{
    QStringList neue = files::names_in(entwurfsordner);
    neue.removeAll(vollstaendig);
    return neue;
}

/// So that a file that can't be replaced is found before the first is put in place.
void ersetzbar_pruefen(const QString& entwurfsordner, const QString& sicherungsordner)
{
    for (const QString& name : neue_dateien(entwurfsordner)) {
        if (const QString ziel = files::path_in(sicherungsordner, name); !files::can_replace(ziel))
            throw FileError(ziel, "kann nicht geschrieben werden",
                            "Ist sie schreibgeschützt oder in einem anderen Programm geöffnet ?");
    }
}

/// Puts a whole draft in the place of the backup before it. The draft goes only once its files are in place
/// on the disk.
void einsetzen(const QString& entwurfsordner, const QString& sicherungsordner)
{
    ersetzbar_pruefen(entwurfsordner, sicherungsordner);
    for (const QString& name : neue_dateien(entwurfsordner))
        files::move(QDir(entwurfsordner).filePath(name), files::path_in(sicherungsordner, name),
                    files::Flush::no);
    files::flush_folder(sicherungsordner);
    files::remove_folder(entwurfsordner);
}

/// A backup that was cut off while its files were put in place is finished first.
void fertig_einsetzen(const QString& sicherungsordner)
{
    const QString entwurfsordner = QDir(sicherungsordner).filePath(entwurf);
    if (QFileInfo::exists(QDir(entwurfsordner).filePath(vollstaendig)))
        einsetzen(entwurfsordner, sicherungsordner);
}

} // namespace

QString sicherungsordner(const Arbeitsordner& ordner, const QString& gewaehlt)
{
    return QFileInfo(gewaehlt) == QFileInfo(ordner.path()) ? ordner.path_of("CH__COPY") : gewaehlt;
}

bool liegt_auf_diskette(const QString& path)
{
    return path.contains(QRegularExpression("^[AaBb]:"));
}

void sichern(const Arbeitsordner& ordner, const QString& sicherungsordner)
{
    // A folder that takes no mark can still be saved, such as one on a CD.
    attempt_each({[&] {
        vorgang_beginnen(ordner, backup_vorgang + '\n' + QDir::toNativeSeparators(sicherungsordner));
    }});
    files::make_folder(sicherungsordner);
    fertig_einsetzen(sicherungsordner);
    const QString entwurfsordner = QDir(sicherungsordner).filePath(entwurf);
    files::remove_folder(entwurfsordner);
    files::make_folder(entwurfsordner);

    const Kopierer kopierer(ordner, Arbeitsordner(entwurfsordner), Arbeitsordner(sicherungsordner));
    std::optional<Failure> schaden;
    const auto fehlgeschlagen = attempt_each({[&] {
        kopierer.kopieren({datei::ch_Teiln, datei::ch_Ak_ausw});
        schaden = kopierer.lesbare_kopieren(
            kopierer.vorhandene(runden_dateien(ordner) + QStringList{datei::Spieler_ttr, datei::tournament,
                                                                     datei::ttr_tabelle, datei::Players}));
        ersetzbar_pruefen(entwurfsordner, sicherungsordner);
    }});
    if (!fehlgeschlagen.empty()) {
        attempt_each({[&] { files::remove_folder(entwurfsordner); }});
        throw Failure(fehlgeschlagen.front());
    }
    files::replace(QDir(entwurfsordner).filePath(vollstaendig), "");
    einsetzen(entwurfsordner, sicherungsordner);
    vorgang_beenden(ordner, backup_vorgang);
    if (schaden)
        throw Failure(*schaden);
}

QString FehlendeDateien::text() const
{
    QString liste;
    for (const QString& name : tabellen)
        liste += name + ",  ";
    if (!runden.isEmpty())
        liste += QString(liste.isEmpty() ? "" : "\n") + "In Liste aufgeführt, jedoch fehlende Disz-Runde:\n";
    for (const QString& name : runden)
        liste += name + ",     ";
    return liste;
}

FehlendeDateien zurueckladen(const Arbeitsordner& ordner, const QString& sicherungsordner)
{
    if (const auto failures = attempt_each({[&] { fertig_einsetzen(sicherungsordner); }}); !failures.empty())
        throw Failure("Die Sicherung im Verzeichnis:\n\n" + QDir::toNativeSeparators(sicherungsordner) +
                      "\n\nwurde nicht zu Ende geschrieben und kann nicht vervollständigt werden:\n\n" +
                      failures.front().text() + "\n\nRESTORE abgebrochen !");
    const Arbeitsordner sicherung(sicherungsordner);
    const QStringList tabellen{datei::ch_Teiln, datei::ch_Ak_ausw};
    QStringList runden;
    if (sicherung.contains(datei::ch_Ak_ausw))
        runden = runden_dateien(sicherung);
    else // Our own class table stays. If it is damaged, the structure check will say so.
        attempt_each({[&] { runden = runden_dateien(ordner); }});

    const Kopierer kopierer(sicherung, ordner);
    // Cut off half-way, the tournament would be partly the saved one and partly the one before.
    kopierer.kopieren(
        kopierer.vorhandene(tabellen + runden +
                            QStringList{datei::Spieler_ttr, datei::ttr_tabelle, datei::tournament}),
        [&] {
            vorgang_beginnen(ordner, restore_vorgang + '\n' + QDir::toNativeSeparators(sicherungsordner));
        });
    alle_vorgaenge_beenden(ordner);
    return {kopierer.fehlende(tabellen), kopierer.fehlende(runden)};
}
