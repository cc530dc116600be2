#include "data_store/vorgang.h"

#include "data_store/arbeitsordner.h"
#include "platform_adapters/failure.h"

namespace {

const QString marke = "laufender_vorgang.txt";

} // namespace

void vorgang_beginnen(const Arbeitsordner& ordner, const QString& name)
{
    files::replace(ordner.path_of(marke), name.toUtf8());
}

void vorgang_beenden(const Arbeitsordner& ordner)
{
    ordner.remove(marke);
}

std::optional<QString> unterbrochener_vorgang(const Arbeitsordner& ordner)
{
    if (!ordner.contains(marke))
        return std::nullopt;
    QString name;
    attempt_each({[&] { name = QString::fromUtf8(files::read(ordner.path_of(marke))).trimmed(); }});
    attempt_each({[&] { vorgang_beenden(ordner); }});
    return "Beim letzten Mal wurde dieser Vorgang nicht zu Ende geführt:\n\n" + name +
           "\n\nBitte den Vorgang wiederholen, bevor weitergearbeitet wird !";
}
