#pragma once

#include "data_store/ak_xcode.h"
#include "data_store/altersklasse.h"
#include "data_store/clicktt_tabellen.h"
#include "data_store/dateinamen.h"
#include "data_store/einstellungen.h"
#include "data_store/spiel.h"
#include "data_store/teilnehmer.h"
#include "platform_adapters/xbase/table_of.h"

using xbase::TableOf;

/// The folder that holds the tournament. Its files are the program's only state: every action reads the
/// tables it needs, changes records and saves them. A missing or damaged table throws a `FileError`.
class Arbeitsordner {
public:
    explicit Arbeitsordner(const QString& path);

    const QString& path() const { return path_; }

    /// Letter case plays no part in a file's name.
    QString path_of(const QString& name) const;
    bool contains(const QString& name) const;
    void remove(const QString& name) const;

    TableOf<Teilnehmer> ch_Teiln() const;
    TableOf<Altersklasse> ch_Ak_ausw() const;
    TableOf<Einstellung> f_vari_ch() const;
    TableOf<AkXcode> ak_xcode() const;
    TableOf<Konkurrenz> tournament() const;
    TableOf<SpielerTtr> Spieler_ttr() const;

    /// The records of one class in `ch_Teiln`, absent and marked ones included.
    TableOf<Teilnehmer> teilnehmer_der_klasse(const QString& ak) const;

    /// The records with these start numbers. 0 names nobody.
    TableOf<Teilnehmer> teilnehmer_mit_nummern(int nr_a, int nr_b) const;

    /// The record of the class in `ch_Ak_ausw`.
    std::optional<Altersklasse> klasse(const QString& ak) const;

    /// All records of `ch_Ak_ausw` in the order of their class codes.
    std::vector<Altersklasse> klassen_nach_code() const;

    bool hat_runde(const QString& ak, int runde) const;
    TableOf<Spiel> runde(const QString& ak, int runde) const;

    /// The rows of these rounds, byes and locked rows included. A missing round table adds nothing.
    std::vector<Spiel> spiele(const QString& ak, int von_runde, int bis_runde) const;

    /// The round table exists and has no open game.
    bool runde_vollstaendig(const QString& ak, int runde) const;

    xbase::Table read(const QString& name) const;

    template <class R>
    TableOf<R> open(const QString& name) const
    {
        return TableOf<R>(read(name));
    }

    /// A new table that replaces the file when it is saved.
    template <class R>
    TableOf<R> create(const QString& name, std::span<const R> records = {}) const
    {
        return TableOf<R>::create(path_of(name), records);
    }

    /// Writes a table that can be made again at any time, without waiting for the disk.
    template <class R>
    void write_work_table(const QString& name, std::span<const R> records = {}) const
    {
        create<R>(name, records).save_whole(files::Flush::no);
    }

private:
    QString path_;
};

// Compiled once, in arbeitsordner.cpp.
extern template class xbase::TableOf<Teilnehmer>;
extern template class xbase::TableOf<Altersklasse>;
extern template class xbase::TableOf<Spiel>;
