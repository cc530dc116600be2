#pragma once

#include "data_store/ordnung.h"
#include "platform_adapters/report/document.h"

#include <span>

/// `ReportDaten`: the present participants without a deletion mark. They are left in `ch_Tn_Copy.dbf` too.
std::vector<Teilnehmer> druckkopie_schreiben(const Arbeitsordner& ordner);

/// The printed participant list: `Tln_verein_g` and `Tln_alterskl_g` with a group for each club or class,
/// `Tln_allg_g` for the other orders.
report::Document teilnehmerliste_druck(std::span<const Teilnehmer> teilnehmer, Ordnung ordnung);
