#pragma once

#include "platform_adapters/xbase/columns.h"

/// A record of `ak_xcode`: a click-TT age group and its class code.
struct AkXcode : xbase::Record {
    QString age_group;
    QString ak;
    QString vorschlag;
    QString ak_filter;
    QString geb_filter;

    static const xbase::Columns<AkXcode>& columns();
    bool operator==(const AkXcode&) const = default;
};

/// The row that heads the Bavarian classes in the lists. It is no class itself.
inline const QString byttv_marke = "--> BYTTV";

/// The answer to whoever takes that row for a class.
inline const QString byttv_hinweis = "'BYTTV'  ist keine Altersklasse !\n\n"
                                     "Dient nur zur Info, daß hier SbTTV-Altersklassen enden !";

/// The rows with which the structure check fills the table. Some age groups and some codes occur twice,
/// so their order matters.
std::vector<AkXcode> ak_xcode_zeilen();
