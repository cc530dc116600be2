/*
 * Describes the fields of the four tables that carry click-TT data between download and upload.
 * Members that hold bytes of the download are declared as `Bytes` or `Memo`, readable ones as
 * `Text`, so one table can keep both forms of a name side by side. Each description is built at
 * its first use and then shared.
 */
#include "data_store/clicktt_tabellen.h"

using namespace xbase;

const Columns<Person>& Person::columns()
{
    static const auto columns = [] {
        Columns<Person> c;
        c.add<Text>("name", 20, &Person::name);
        c.add<Text>("nachname", 30, &Person::nachname);
        c.add<Text>("vorname", 25, &Person::vorname);
        c.add<Text>("verein", 30, &Person::verein);
        c.add<Text>("bezirk", 30, &Person::bezirk);
        c.add<Code>("ak", 9, &Person::ak);
        // The download's own bytes, beside the readable "nachname", "vorname" and "verein" above.
        // Declared as `Text`, they would no longer be plain bytes for the upload.
        c.add<Bytes>("lastname", 40, &Person::lastname);
        c.add<Bytes>("firstname", 25, &Person::firstname);
        c.add<Bytes>("club_name", 50, &Person::club_name);
        c.add<Text>("geb_jahr", 4, &Person::geb_jahr);
        c.add<Text>("licence_nr", 16, &Person::licence_nr);
        c.add<Text>("sex", 1, &Person::sex);
        c.add<Text>("ttr", 4, &Person::ttr);
        c.add<Text>("internalnr", 13, &Person::internalnr);
        c.add<Text>("club_nr", 10, &Person::club_nr);
        c.add<Text>("verband", 10, &Person::verband);
        c.add<Text>("type", 20, &Person::type);
        c.add<Text>("player", 10, &Person::player);
        c.add<Text>("age_group", 20, &Person::age_group);
        c.add<Bytes>("age_group0", 20, &Person::age_group0);
        c.add<Text>("utf8", 1, &Person::utf8);
        c.add<Text>("erl", 1, &Person::erl);
        c.add<Text>("type0", 20, &Person::type0);
        return c;
    }();
    return columns;
}

const Columns<SpielerTtr>& SpielerTtr::columns()
{
    static const auto columns = [] {
        // Starts with the 23 fields of `Person` and appends three, so a field added to `Person`
        // turns up in this table too.
        Columns<SpielerTtr> c(Person::columns());
        c.add<Text>("ttr_2", 4, &SpielerTtr::ttr_2);
        c.add<Text>("bezirk_2", 5, &SpielerTtr::bezirk_2);
        c.add<Text>("verein_2", 15, &SpielerTtr::verein_2);
        return c;
    }();
    return columns;
}

const Columns<Konkurrenz>& Konkurrenz::columns()
{
    static const auto columns = [] {
        Columns<Konkurrenz> c;
        c.add<Bytes>("age_group0", 20, &Konkurrenz::age_group0);
        c.add<Text>("age_group", 20, &Konkurrenz::age_group);
        c.add<Text>("turn_name", 120, &Konkurrenz::turn_name);
        c.add<Text>("tour_id", 60, &Konkurrenz::tour_id);
        c.add<Text>("filename", 80, &Konkurrenz::filename);
        c.add<Date>("file_date", 8, &Konkurrenz::file_date);
        // The 4 is the size of the reference in the record, not a limit for the content, which a
        // memo field keeps in a separate file.
        c.add<Memo>("file_kopf", 4, &Konkurrenz::file_kopf);
        c.add<Text>("type", 25, &Konkurrenz::type);
        // The two pieces offer 254 bytes each. Fields of fixed width are padded with blanks, so
        // blanks at the end of the first piece couldn't be told from padding; "c_leer_c" counts
        // those at the seam, up to 99.
        c.add<Bytes>("competitio", 254, &Konkurrenz::competitio);
        c.add<Number>("c_leer_c", 2, &Konkurrenz::c_leer_c);
        c.add<Bytes>("competit_1", 254, &Konkurrenz::competit_1);
        c.add<Memo>("player_ges", 4, &Konkurrenz::player_ges);
        c.add<Memo>("games_ges", 4, &Konkurrenz::games_ges);
        c.add<Text>("bttv", 5, &Konkurrenz::bttv);
        c.add<Text>("ttr_remark", 30, &Konkurrenz::ttr_remark);
        return c;
    }();
    return columns;
}

const Columns<GemeldetePerson>& GemeldetePerson::columns()
{
    static const auto columns = [] {
        Columns<GemeldetePerson> c;
        c.add<Text>("name", 20, &GemeldetePerson::name);
        c.add<Text>("player", 10, &GemeldetePerson::player);
        c.add<Text>("agegroup", 20, &GemeldetePerson::agegroup);
        c.add<Text>("internalnr", 13, &GemeldetePerson::internalnr);
        return c;
    }();
    return columns;
}
