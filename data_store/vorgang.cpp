#include "data_store/vorgang.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/failure.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString marke = "laufender_vorgang.txt";
const QString trenner = "\n----------\n";

/// Enough for a few actions. A file that is much longer was not written by us.
constexpr qint64 kopf = 4096;

QString erste_zeile(const QString& name)
{
    return name.section(u'\n', 0, 0).trimmed();
}

/// The first line of each of our names is a button's caption or a short sentence. One that a box can't show
/// on one line, or that holds what no text holds, was not written by us and names no action that the desk
/// could repeat.
bool nennt_einen_vorgang(const QString& name)
{
    constexpr qsizetype laengste_zeile = 200;
    const QString zeile = erste_zeile(name);
    return !zeile.isEmpty() && zeile.size() <= laengste_zeile &&
           std::ranges::all_of(zeile, [](QChar c) { return c.isPrint(); });
}

/// Only a file is our mark; a folder of that name is somebody else's.
bool hat_marke(const Arbeitsordner& ordner)
{
    return QFileInfo(ordner.path_of(marke)).isFile();
}

/// The marked actions; nothing for a mark that names none or can't be read.
QStringList markierte(const Arbeitsordner& ordner)
{
    QFile datei(ordner.path_of(marke));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QStringList namen = QString::fromUtf8(datei.read(kopf)).split(trenner);
    for (QString& name : namen)
        name = name.trimmed();
    namen.removeIf([](const QString& name) { return !nennt_einen_vorgang(name); });
    return namen;
}

void schreiben(const Arbeitsordner& ordner, const QStringList& namen)
{
    if (namen.isEmpty())
        ordner.remove(marke);
    else
        files::replace(ordner.path_of(marke), namen.join(trenner).toUtf8());
}

} // namespace

void vorgang_beginnen(const Arbeitsordner& ordner, const QString& name)
{
    QStringList namen = hat_marke(ordner) ? markierte(ordner) : QStringList();
    namen.removeIf([&](const QString& markiert) { return erste_zeile(markiert) == erste_zeile(name); });
    schreiben(ordner, namen << name.trimmed());
}

void vorgang_beenden(const Arbeitsordner& ordner, const QString& name)
{
    if (!hat_marke(ordner))
        return;
    QStringList namen = markierte(ordner);
    const auto erledigt =
        namen.removeIf([&](const QString& markiert) { return erste_zeile(markiert) == erste_zeile(name); });
    if (erledigt > 0 || namen.isEmpty())
        attempt_each({[&] { schreiben(ordner, namen); }});
}

void alle_vorgaenge_beenden(const Arbeitsordner& ordner)
{
    if (hat_marke(ordner))
        attempt_each({[&] { ordner.remove(marke); }});
}

QStringList markierte_vorgaenge(const Arbeitsordner& ordner)
{
    return hat_marke(ordner) ? markierte(ordner) : QStringList();
}

std::optional<QString> unterbrochener_vorgang(const Arbeitsordner& ordner)
{
    if (!hat_marke(ordner))
        return std::nullopt;
    const QStringList namen = markierte(ordner);
    if (namen.isEmpty()) {
        attempt_each({[&] { ordner.remove(marke); }});
        return "Beim letzten Mal wurde ein Vorgang nicht zu Ende geführt, der sich nicht mehr feststellen "
               "lässt.\n\nBitte prüfen, ob alle Daten vollständig sind, bevor weitergearbeitet wird !";
    }
    if (namen.size() == 1)
        return "Beim letzten Mal wurde dieser Vorgang nicht zu Ende geführt:\n\n" + namen.front() +
               "\n\nBitte den Vorgang wiederholen, bevor weitergearbeitet wird !";
    return "Beim letzten Mal wurden diese Vorgänge nicht zu Ende geführt:\n\n" + namen.join("\n\n") +
           "\n\nBitte die Vorgänge wiederholen, bevor weitergearbeitet wird !";
}
