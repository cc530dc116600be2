#pragma once

#include "platform_adapters/xbase/columns.h"

class Arbeitsordner;

/// A record of `f_vari_ch`: one setting under its key.
struct Einstellung : xbase::Record {
    QString daten;
    QString ko_orv;
    QString zweck;

    static const xbase::Columns<Einstellung>& columns();
    bool operator==(const Einstellung&) const = default;
};

/// Creates `f_vari_ch` with its record "PFAD" when the file is missing.
void einstellungen_anlegen(const Arbeitsordner& ordner);

/// The value under this key, trimmed; empty when there is none.
QString einstellung(const Arbeitsordner& ordner, const QString& zweck);

void einstellung_speichern(const Arbeitsordner& ordner, const QString& zweck, const QString& daten);

QString turniername(const Arbeitsordner& ordner);
void turniername_speichern(const Arbeitsordner& ordner, const QString& name);
