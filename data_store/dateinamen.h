#pragma once

#include <QString>

/// The tables of the working folder that more than one action knows.
namespace datei {

inline const QString ch_Teiln = "ch_Teiln.dbf";
inline const QString ch_Teiln_index = "ch_Teiln.cdx";
inline const QString ch_Ak_ausw = "ch_Ak_ausw.dbf";
inline const QString f_vari_ch = "f_vari_ch.dbf";
inline const QString gnd_dbf = "gnd_dbf.ch";
inline const QString gnd_g_ch = "gnd_g_ch.dbf";
inline const QString gnd_Player = "gnd_Player.dbf";
inline const QString ak_xcode = "ak_xcode.dbf";
inline const QString tournament = "tournament.dbf";
inline const QString Players = "Players.dbf";
inline const QString ak_CH_Vergleich = "ak_CH_Vergleich.dbf";
inline const QString Spieler_ttr = "spieler_ttr.dbf";
inline const QString ttr_tabelle = "ttr_tabelle.dbf";

} // namespace datei

/// The class code as part of a file name: "Se'in/Sen" gives "Se'in_Sen". Never a path and never a pattern.
QString Ak_Dateiname(const QString& ak);

/// "Herren_ru02.dbf"
QString Runden_Dateiname(const QString& ak, int runde);
