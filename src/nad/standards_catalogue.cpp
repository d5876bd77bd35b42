// Standards catalogue.  State: the static short-name buffer and the ten reference lines, both
// overwritten by each call.  The editions follow the switches of the program-version module.
#include "nad/standards_catalogue.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "nad/nad_set.h"
#include "base/base.h"

namespace {

char short_name[128];
char reference_lines[STANDARD_REFERENCE_LINES][STANDARD_REFERENCE_WIDTH];

struct StandardName {
    const char* name;
    const char* short_name;
    const char* edition;
    const char* short_edition;
};

// Types 0 to 34 as the program names them by default; empty texts for types without a name.
const StandardName kNames[35] = {
    {"DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)"},
    {"DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)"},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102 (3.03)"},
    {"ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, "ÖN B 4700 (6.01)"_cp},
    {"EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)"},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101 (3.03)"},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103 (3.03)"},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104 (3.03)"},
    {"DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)"},
    {"DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)"},
    {"EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2 (12.10)"},
    {"EN 1990 (EC 0)", "EC 0", "EN 1990 (EC 0, 12.10)", "EC 0 (12.10)"},
    {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1 (12.10)"},
    {"EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp,
     "EC 3-1-8 (12.10)"},
    {"", "", "", ""},
    {"", "", "", ""},
    {"DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)"},
    {"", "", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp, "EC 2-2 (12.10)"},
    {"EN 1996-1-1 (EC 6)", "EC 6", "EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)"},
    {"EN 1991 (EC 1)", "EC 1", "EN 1991 (EC 1, 12.10)", "EC 1 (12.10)"},
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EC 3-1-5 (10.19)"},
    {"DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)"},
    {"EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, "EC 3-1-9 (12.10)"},
    {"EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6 (12.10)"},
    {"", "", "", ""},
    {"EN 1999-1-1 (EC 9)", "EC 9-1-1", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1 (3.14)"},
    {"", "", "", ""},
    {"EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2 (12.10)"},
    {"EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2 (12.10)"},
    {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)",
     "prEC 3-1-14 (9.23)"},
    {"EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "EN 1992-4 (EC 2, Verankerungen, 4.19)", "EC 2-4 (4.19)"},
};

// Editions chosen by the switches: the newer concrete editions and the 2025 steel editions.
const StandardName kNewerConcrete[5] = {
    {"DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (8.08)", "DIN 1045-1 (8.08)"},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.09)", "DIN-Fb 102 (3.09)"},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.09)", "DIN-Fb 101 (3.09)"},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.09)", "DIN-Fb 103 (3.09)"},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.09)", "DIN-Fb 104 (3.09)"},
};
const StandardName kSteel2025[2] = {
    {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 04.25)", "EC 3-1-1 (04.25)"},
    {"EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 04.25)"_cp,
     "EC 3-1-8 (04.25)"},
};

const StandardName* Name_Of(int type) {
    if (!Get_Older_Concrete_Editions()) {
        switch (type) {
        case 1: return &kNewerConcrete[0];
        case 2: return &kNewerConcrete[1];
        case 5: return &kNewerConcrete[2];
        case 6: return &kNewerConcrete[3];
        case 7: return &kNewerConcrete[4];
        default: break;
        }
    }
    if (Get_Standards_Edition() != nullptr) {
        if (type == 12) return &kSteel2025[0];
        if (type == 13) return &kSteel2025[1];
    }
    return &kNames[type];
}

// One line of a reference; de marks the lines of the German national annex, given only while
// the active set is "Deutschland".  A list ends with a null text.
struct ReferenceLine {
    const char* text;
    bool de;
};

// The commentaries of the older concrete codes name a group of authors and the publisher of
// the books of the Deutscher Ausschuss für Stahlbeton.
const ReferenceLine kType0[] = {
    {"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp, false},
    {"Autorenkollektiv: Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp, false},
    {"  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag, Berlin, 1989"_cp, false},
    {nullptr, false}};
const ReferenceLine kType1[] = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", false},
    {"  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005", false},
    {"Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag, Berlin, 2003"_cp,
     false},
    {"Berichtigung 1 zum DAfStb-Heft 525, Mai 2005", false},
    {nullptr, false}};
const ReferenceLine kType1Newer[] = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", false},
    {"  Ausgabe August 2008", false},
    {"Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag, Berlin, 2010"_cp,
     false},
    {nullptr, false}};
const ReferenceLine kType2[] = {{"DIN-Fachbericht 102: Betonbrücken, März 2009"_cp, false}, {nullptr, false}};
const ReferenceLine kType3[] = {
    {"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp,
     false},
    {"  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"_cp, false},
    {nullptr, false}};
const ReferenceLine kType4[] = {
    {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -", false},
    {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp, false},
    {"  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", false},
    {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", true},
    {nullptr, false}};
const ReferenceLine kType5[] = {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp, false},
                                {nullptr, false}};
const ReferenceLine kNone[] = {{nullptr, false}};
const ReferenceLine kType8[] = {
    {"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:", false},
    {"  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp, false},
    {nullptr, false}};
const ReferenceLine kType9[] = {
    {"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,", false},
    {"  Ausgabe September 2007", false},
    {nullptr, false}};
const ReferenceLine kType10[] = {
    {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", false},
    {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp, false},
    {"  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", false},
    {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType10Prestandard[] = {
    {"ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -", false},
    {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp, false},
    {"  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", false},
    {"ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000", true},
    {nullptr, false}};
const ReferenceLine kType11[] = {
    {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;", false},
    {"  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", false},
    {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType12[] = {
    {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
    {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp, false},
    {"  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010", false},
    {"  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp, false},
    {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022", true},
    {nullptr, false}};
const ReferenceLine kType12Edition2025[] = {
    {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
    {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp, false},
    {"  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025", false},
    {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026", true},
    {nullptr, false}};
const ReferenceLine kType13[] = {
    {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
    {"  Teil 1-8: Bemessung von Anschlüssen;"_cp, false},
    {"  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", false},
    {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020", true},
    {nullptr, false}};
const ReferenceLine kType13Edition2025[] = {
    {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
    {"  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025"_cp, false},
    {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026", true},
    {nullptr, false}};
const ReferenceLine kType14[] = {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", false},
                                 {nullptr, false}};
const ReferenceLine kType15[] = {{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", false},
                                 {nullptr, false}};
const ReferenceLine kType16[] = {
    {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false},
    {"DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"_cp, false},
    {"  Ausgabe November 2008", false},
    {"DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp, false},
    {nullptr, false}};
const ReferenceLine kType17[] = {
    {"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp, false},
    {"DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"_cp,
     false},
    {nullptr, false}};
const ReferenceLine kType18[] = {
    {"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln", false},
    {"  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp, false},
    {nullptr, false}};
const ReferenceLine kType19[] = {
    {"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
    {"  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp, false},
    {"  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", false},
    {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010", true},
    {"DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp, true},
    {"  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp, true},
    {nullptr, false}};
const ReferenceLine kType20[] = {
    {"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
    {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp, false},
    {"  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", false},
    {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType21[] = {
    {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", false},
    {"  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp, false},
    {"  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", false},
    {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", true},
    {nullptr, false}};
const ReferenceLine kType22[] = {
    {"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -", false},
    {"  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp, false},
    {"  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", false},
    {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019", true},
    {nullptr, false}};
const ReferenceLine kType23[] = {
    {"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", false},
    {"  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010", false},
    {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType24[] = {
    {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp,
     false},
    {"  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019", false},
    {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType25[] = {
    {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false},
    {nullptr, false}};
const ReferenceLine kType26[] = {
    {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp, false},
    {"  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", false},
    {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType27[] = {
    {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;", false},
    {"  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", false},
    {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType28[] = {
    {"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -", false},
    {"  Teil 3: Einwirkungen infolge von Kranen und Maschinen;", false},
    {"  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", false},
    {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType29[] = {
    {"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -", false},
    {"  Teil 1-1: Allgemeine Bemessungsregeln;", false},
    {"  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp, false},
    {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013", true},
    {"EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp, true},
    {nullptr, false}};
const ReferenceLine kType30[] = {
    {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp, false},
    {"  Ausgabe Dezember 2017", false},
    {nullptr, false}};
const ReferenceLine kType31[] = {
    {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -", false},
    {"  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"_cp, false},
    {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", true},
    {nullptr, false}};
const ReferenceLine kType32[] = {
    {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -", false},
    {"  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010", false},
    {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015", true},
    {nullptr, false}};
const ReferenceLine kType33[] = {
    {"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
    {"  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;", false},
    {"  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023", false},
    {nullptr, false}};
const ReferenceLine kType34[] = {
    {"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", false},
    {"  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;", false},
    {"  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019", false},
    {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019", true},
    {nullptr, false}};
const ReferenceLine kType35[] = {
    {"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
    {"  Teil 1-13: Träger mit großen Stegöffnungen;"_cp, false},
    {"  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025", false},
    {"EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026", true},
    {nullptr, false}};

const ReferenceLine* const kReferences[36] = {
    kType0,  kType1,  kType2,  kType3,  kType4,  kType5,  kNone,   kNone,   kType8,
    kType9,  kType10, kType11, kType12, kType13, kType14, kType15, kType16, kType17,
    kType18, kType19, kType20, kType21, kType22, kType23, kType24, kType25, kType26,
    kType27, kType28, kType29, kType30, kType31, kType32, kType33, kType34, kType35,
};

const ReferenceLine* References_Of(int type) {
    if (type == 1 && !Get_Older_Concrete_Editions()) return kType1Newer;
    if (type == 10 && Get_Prestandard_Fire_Edition() != nullptr) return kType10Prestandard;
    if (type == 12 && Get_Standards_Edition() != nullptr) return kType12Edition2025;
    if (type == 13 && Get_Standards_Edition() != nullptr) return kType13Edition2025;
    return kReferences[type];
}

}  // namespace

const char* Get_Standard_Short_Name(StandardType type, int with_edition, int short_flag) {
    short_name[0] = '\0';
    if (type < 0 || type > 34) return short_name;
    const StandardName* n = Name_Of(type);
    const char* text = with_edition ? (short_flag ? n->short_edition : n->edition)
                                    : (short_flag ? n->short_name : n->name);
    std::snprintf(short_name, sizeof short_name, "%s", text);
    return short_name;
}

int Get_Standard_References(StandardType type, const char** lines) {
    for (auto& line : reference_lines) line[0] = '\0';
    int n = 0;
    if (type < 0 || type > 35) {
        n = 1;
    } else {
        bool german = false;
        const ReferenceLine* list = References_Of(type);
        for (const ReferenceLine* r = list; r->text != nullptr; ++r) german = german || r->de;
        // The national annex is cited only for the German set.
        if (german) german = std::strcmp(Get_NAD_Name(), "Deutschland") == 0;
        for (const ReferenceLine* r = list; r->text != nullptr && n < STANDARD_REFERENCE_LINES; ++r) {
            if (r->de && !german) continue;
            std::snprintf(reference_lines[n++], STANDARD_REFERENCE_WIDTH, "%s", r->text);
        }
    }
    if (lines != nullptr)
        for (int i = 0; i < n; ++i) lines[i] = reference_lines[i];
    return n;
}
