// Pipe size table and profile family lists: constant tables, no state.
//
// The round tubes of DATA/PROFIL form one block of names "R<diameter>X<thickness>" in the
// table's sort order; Get_Pipe_Profile_Name finds the start of that block by its first name
// beginning with 'R' that reads as a tube, so the block need not begin at a fixed record.
#include "catalogues/pipe_tables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "catalogues/profile_table.h"

namespace {

struct ProfileFamily {
    const char* const* names;
    int count;
};

// Wall thicknesses in mm as texts of four characters.
const char* const kThicknessTexts[PIPE_THICKNESS_COUNT] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2", " 3.6", " 4.0",
    " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0", "11.0", "12.5", "14.2", "16.0",
    "17.5", "20.0", "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0",
    "60.0", "65.0",
};

// Outer diameters in mm, right-aligned in six characters, with their thickness index range.
const PipeSizeRow kPipeRows[PIPE_DIAMETER_COUNT] = {
    {"  10.2", 0, 7}, {"  13.5", 0, 10}, {"  16.0", 0, 11}, {"  17.2", 0, 12}, {"  19.0", 0, 13},
    {"  20.0", 0, 13}, {"  21.3", 0, 13}, {"  25.0", 0, 15}, {"  26.9", 0, 16}, {"  30.0", 0, 16},
    {"  31.8", 0, 17}, {"  33.7", 0, 17}, {"  38.0", 0, 18}, {"  42.4", 1, 19}, {"  44.5", 1, 20},
    {"  48.3", 1, 21}, {"  51.0", 1, 22}, {"  54.0", 1, 22}, {"  57.0", 1, 23}, {"  60.3", 1, 23},
    {"  63.5", 2, 23}, {"  70.0", 3, 24}, {"  73.0", 3, 24}, {"  76.1", 3, 25}, {"  82.5", 3, 26},
    {"  88.9", 3, 27}, {" 101.6", 5, 28}, {" 108.0", 5, 29}, {" 114.3", 5, 30}, {" 127.0", 5, 31},
    {" 133.0", 5, 31}, {" 139.7", 5, 32}, {" 152.4", 5, 33}, {" 159.0", 5, 33}, {" 168.3", 8, 34},
    {" 177.8", 8, 35}, {" 193.7", 8, 36}, {" 219.1", 9, 37}, {" 244.5", 9, 37}, {" 273.0", 9, 37},
    {" 298.5", 9, 37}, {" 323.9", 9, 37}, {" 355.6", 9, 37}, {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37},
    {" 711.0", 12, 30}, {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32},
    {" 914.0", 12, 32}, {"1016.0", 12, 32},
};

const char* const kFamily1[43] = {
    "1/2I300", "1/2I320", "1/2I340", "1/2I360", "1/2I400", "1/2I450", "1/2I500", "1/2IPB300",
    "1/2IPB320", "1/2IPB340", "1/2IPB360", "1/2IPB400", "1/2IPB450", "1/2IPB500", "1/2IPB550",
    "1/2IPB600", "1/2IPBL300", "1/2IPBL320", "1/2IPBL340", "1/2IPBL360", "1/2IPBL400", "1/2IPBL450",
    "1/2IPBL500", "1/2IPBL550", "1/2IPBL600", "1/2IPBV300", "1/2IPBV320", "1/2IPBV320/305",
    "1/2IPBV340", "1/2IPBV360", "1/2IPBV400", "1/2IPBV450", "1/2IPBV500", "1/2IPBV550",
    "1/2IPBV600", "1/2IPE300", "1/2IPE330", "1/2IPE360", "1/2IPE400", "1/2IPE450", "1/2IPE500",
    "1/2IPE550", "1/2IPE600",
};
const char* const kFamily2[22] = {
    "C150X51X12.2", "C150X51X15.6", "C150X51X19.3", "C180X54X14.6", "C180X54X18.2", "C180X54X22.0",
    "C200X57X17.1", "C200X57X20.5", "C200X57X27.9", "C230X64X19.9", "C230X64X22", "C230X64X30",
    "C250X67X22.8", "C250X67X30", "C250X67X37", "C250X67X45", "C310X76X30.8", "C310X76X37",
    "C310X76X45", "C380X86X50.4", "C380X86X60", "C380X86X74",
};
const char* const kFamily3[19] = {
    "DIL100", "DIL120", "DIL140", "DIL160", "DIL180", "DIL200", "DIL220", "DIL240", "DIL260",
    "DIL280", "DIL300", "DIL320", "DIL340", "DIL360", "DIL400", "DIL450", "DIL500", "DIL550",
    "DIL600",
};
const char* const kFamily4[194] = {
    "HD210X210X100", "HD210X210X118", "HD210X210X138", "HD210X210X161", "HD210X210X198",
    "HD210X210X249", "HD210X210X46", "HD210X210X52", "HD210X210X59", "HD210X210X71", "HD210X210X87",
    "HD260X260X101", "HD260X260X115", "HD260X260X131", "HD260X260X149", "HD260X260X167",
    "HD260X260X191", "HD260X260X219", "HD260X260X252", "HD260X260X288", "HD260X260X329",
    "HD260X260X73", "HD260X260X80", "HD260X260X89", "HD310X310X107", "HD310X310X117",
    "HD310X310X130", "HD310X310X143", "HD310X310X158", "HD310X310X179", "HD310X310X202",
    "HD310X310X227", "HD310X310X253", "HD310X310X283", "HD310X310X313", "HD310X310X343",
    "HD310X310X375", "HD310X310X415", "HD310X310X454", "HD310X310X500", "HD310X310X97",
    "HD360X360X134", "HD360X360X148", "HD360X360X162", "HD360X360X179", "HD360X360X196",
    "HD400X400X1086", "HD400X400X187", "HD400X400X216", "HD400X400X237", "HD400X400X262",
    "HD400X400X288", "HD400X400X314", "HD400X400X347", "HD400X400X383", "HD400X400X422",
    "HD400X400X463", "HD400X400X509", "HD400X400X551", "HD400X400X593", "HD400X400X634",
    "HD400X400X678", "HD400X400X744", "HD400X400X818", "HD400X400X901", "HD400X400X990", "HE1000A",
    "HE1000AA", "HE1000B", "HE1000M", "HE100A", "HE100AA", "HE100B", "HE100M", "HE120A", "HE120AA",
    "HE120B", "HE120M", "HE140A", "HE140AA", "HE140B", "HE140M", "HE160A", "HE160AA", "HE160B",
    "HE160M", "HE180A", "HE180AA", "HE180B", "HE180M", "HE200A", "HE200AA", "HE200B", "HE200M",
    "HE220A", "HE220AA", "HE220B", "HE220M", "HE240A", "HE240AA", "HE240B", "HE240M", "HE260A",
    "HE260AA", "HE260B", "HE260M", "HE280A", "HE280AA", "HE280B", "HE280M", "HE300A", "HE300AA",
    "HE300B", "HE300M", "HE320A", "HE320AA", "HE320B", "HE320M", "HE340A", "HE340AA", "HE340B",
    "HE340M", "HE360A", "HE360AA", "HE360B", "HE360M", "HE400A", "HE400AA", "HE400B", "HE400M",
    "HE450A", "HE450AA", "HE450B", "HE450M", "HE500A", "HE500AA", "HE500B", "HE500M", "HE550A",
    "HE550AA", "HE550B", "HE550M", "HE600A", "HE600AA", "HE600B", "HE600M", "HE650A", "HE650AA",
    "HE650B", "HE650M", "HE700A", "HE700AA", "HE700B", "HE700M", "HE800A", "HE800AA", "HE800B",
    "HE800M", "HE900A", "HE900AA", "HE900B", "HE900M", "HL1000A", "HL1000AA", "HL1000B", "HL1000M",
    "HP200X200X43", "HP200X200X53", "HP250X250X53", "HP250X250X62", "HP250X250X85", "HP310X310X110",
    "HP310X310X125", "HP310X310X64", "HP310X310X79", "HP310X310X93", "HP360X370X108",
    "HP360X370X132", "HP360X370X152", "HP360X370X174", "HP360X370X84", "HP360X410X105",
    "HP360X410X122", "HP360X410X140", "HP360X410X158", "HP360X410X176", "HP360X410X194",
    "HP360X410X213", "HP360X410X231", "HX1000A", "HX1000AA", "HX1000B", "HX1000M", "HX1000R",
};
const char* const kFamily5[114] = {
    "I100", "I120", "I140", "I160", "I180", "I200", "I220", "I240", "I260", "I280", "I300", "I320",
    "I340", "I360", "I380", "I400", "I425", "I450", "I475", "I500", "I550", "I600", "I80", "IPE100",
    "IPE120", "IPE140", "IPE160", "IPE180", "IPE200", "IPE220", "IPE240", "IPE270", "IPE300",
    "IPE330", "IPE360", "IPE400", "IPE450", "IPE500", "IPE550", "IPE600", "IPE750X137",
    "IPE750X147", "IPE750X161", "IPE750X173", "IPE750X185", "IPE750X196", "IPE750X210",
    "IPE750X222", "IPE80", "IPEA120", "IPEA140", "IPEA160", "IPEA180", "IPEA200", "IPEA220",
    "IPEA240", "IPEA270", "IPEA300", "IPEA330", "IPEA360", "IPEA400", "IPEA450", "IPEA500",
    "IPEA550", "IPEA600", "IPEO180", "IPEO200", "IPEO220", "IPEO240", "IPEO270", "IPEO300",
    "IPEO330", "IPEO360", "IPEO400", "IPEO450", "IPEO500", "IPEO550", "IPEO600", "IPER140",
    "IPER160", "IPER180", "IPER200", "IPER220", "IPER240", "IPER270", "IPER300", "IPER330",
    "IPER360", "IPER400", "IPER450", "IPER500", "IPER550", "IPER600", "IPEV400", "IPEV450",
    "IPEV500", "IPEV550", "IPEV600", "IPN160", "IPN180", "IPN200", "IPN220", "IPN240", "IPN260",
    "IPN280", "IPN300", "IPN320", "IPN340", "IPN360", "IPN380", "IPN400", "IPN450", "IPN500",
    "IPN550",
};
const char* const kFamily6[109] = {
    "L20X3", "L25X3", "L25X4", "L30X20X3", "L30X20X4", "L30X3", "L30X4", "L30X5", "L35X4", "L35X5",
    "L40X20X3", "L40X20X4", "L40X25X4", "L40X4", "L40X5", "L45X30X3", "L45X30X4", "L45X30X5",
    "L45X4", "L45X5", "L50X30X4", "L50X30X5", "L50X40X4", "L50X40X5", "L50X5", "L50X6", "L50X7",
    "L55X6", "L60X30X5", "L60X40X5", "L60X40X6", "L60X40X7", "L60X5", "L60X6", "L60X8", "L65X50X5",
    "L65X50X7", "L65X50X9", "L65X7", "L70X50X6", "L70X6", "L70X7", "L70X9", "L75X50X7", "L75X50X9",
    "L75X55X5", "L75X55X7", "L75X55X9", "L75X7", "L75X8", "L80X10", "L80X40X6", "L80X40X8", "L80X6",
    "L80X60X7", "L80X65X10", "L80X65X8", "L80X8", "L90X60X6", "L90X60X8", "L90X7", "L90X9",
    "L100X10", "L100X12", "L100X50X10", "L100X50X6", "L100X50X8", "L100X65X11", "L100X65X7",
    "L100X65X9", "L100X75X11", "L100X75X7", "L100X75X9", "L100X8", "L110X10", "L120X10", "L120X11",
    "L120X12", "L120X80X10", "L120X80X12", "L120X80X8", "L130X12", "L130X65X10", "L130X65X12",
    "L130X65X8", "L130X90X12", "L140X13", "L150X100X10", "L150X100X12", "L150X100X14", "L150X12",
    "L150X14", "L150X15", "L150X75X11", "L150X75X9", "L160X15", "L160X17", "L160X80X12", "L180X16",
    "L180X18", "L180X90X10", "L180X90X12", "L200X100X10", "L200X100X12", "L200X100X14", "L200X16",
    "L200X18", "L200X20", "L200X24",
};
const char* const kFamily7[3] = {
    "M100X100X19.3", "M100X100X20.5", "M100X100X24.2",
};
const char* const kFamily8[390] = {
    "MSH40X40X2.6", "MSH40X40X2.9", "MSH40X40X3.2", "MSH40X40X3.6", "MSH40X40X4.0", "MSH40X40X4.5",
    "MSH40X40X5.0", "MSH40X40X5.6", "MSH40X40X6.0", "MSH50X30X2.6", "MSH50X30X2.9", "MSH50X30X3.2",
    "MSH50X30X3.6", "MSH50X30X4.0", "MSH50X30X4.5", "MSH50X30X5.0", "MSH50X30X5.6", "MSH50X30X6.0",
    "MSH50X50X2.6", "MSH50X50X2.9", "MSH50X50X3.2", "MSH50X50X3.6", "MSH50X50X4.0", "MSH50X50X4.5",
    "MSH50X50X5.0", "MSH50X50X5.6", "MSH50X50X6.0", "MSH60X40X2.6", "MSH60X40X2.9", "MSH60X40X3.2",
    "MSH60X40X3.6", "MSH60X40X4.0", "MSH60X40X4.5", "MSH60X40X5.0", "MSH60X40X5.6", "MSH60X40X6.0",
    "MSH60X60X2.9", "MSH60X60X3.2", "MSH60X60X3.6", "MSH60X60X4.0", "MSH60X60X4.5", "MSH60X60X5.0",
    "MSH60X60X5.6", "MSH60X60X6.3", "MSH60X60X6.5", "MSH70X40X2.9", "MSH70X40X3.2", "MSH70X40X3.6",
    "MSH70X40X4.0", "MSH70X40X4.5", "MSH70X40X5.0", "MSH70X40X5.6", "MSH70X40X6.0", "MSH70X70X10.0",
    "MSH70X70X3.2", "MSH70X70X3.6", "MSH70X70X4.0", "MSH70X70X4.5", "MSH70X70X5.0", "MSH70X70X5.6",
    "MSH70X70X6.3", "MSH70X70X7.1", "MSH70X70X8.0", "MSH70X70X8.8", "MSH80X40X2.9", "MSH80X40X3.2",
    "MSH80X40X3.6", "MSH80X40X4.0", "MSH80X40X4.5", "MSH80X40X5.0", "MSH80X40X5.6", "MSH80X40X6.3",
    "MSH80X40X6.5", "MSH80X80X10.0", "MSH80X80X3.2", "MSH80X80X3.6", "MSH80X80X4.0", "MSH80X80X4.5",
    "MSH80X80X5.0", "MSH80X80X5.6", "MSH80X80X6.3", "MSH80X80X7.1", "MSH80X80X8.0", "MSH80X80X8.8",
    "MSH90X50X10.0", "MSH90X50X3.2", "MSH90X50X3.6", "MSH90X50X4.0", "MSH90X50X4.5", "MSH90X50X5.0",
    "MSH90X50X5.6", "MSH90X50X6.3", "MSH90X50X7.1", "MSH90X50X8.0", "MSH90X50X8.8", "MSH90X90X10.0",
    "MSH90X90X3.6", "MSH90X90X4.0", "MSH90X90X4.5", "MSH90X90X5.0", "MSH90X90X5.6", "MSH90X90X6.3",
    "MSH90X90X7.1", "MSH90X90X8.0", "MSH90X90X8.8", "MSH100X100X10.0", "MSH100X100X11.0",
    "MSH100X100X12.5", "MSH100X100X3.6", "MSH100X100X4.0", "MSH100X100X4.5", "MSH100X100X5.0",
    "MSH100X100X5.6", "MSH100X100X6.3", "MSH100X100X7.1", "MSH100X100X8.0", "MSH100X100X8.8",
    "MSH100X50X10.0", "MSH100X50X3.2", "MSH100X50X3.6", "MSH100X50X4.0", "MSH100X50X4.5",
    "MSH100X50X5.0", "MSH100X50X5.6", "MSH100X50X6.3", "MSH100X50X7.1", "MSH100X50X8.0",
    "MSH100X50X8.8", "MSH100X60X10.0", "MSH100X60X3.2", "MSH100X60X3.6", "MSH100X60X4.0",
    "MSH100X60X4.5", "MSH100X60X5.0", "MSH100X60X5.6", "MSH100X60X6.3", "MSH100X60X7.1",
    "MSH100X60X8.0", "MSH100X60X8.8", "MSH110X110X10.0", "MSH110X110X11.0", "MSH110X110X12.5",
    "MSH110X110X3.6", "MSH110X110X4.0", "MSH110X110X4.5", "MSH110X110X5.0", "MSH110X110X5.6",
    "MSH110X110X6.3", "MSH110X110X7.1", "MSH110X110X8.0", "MSH110X110X8.8", "MSH110X60X10.0",
    "MSH110X60X3.2", "MSH110X60X3.6", "MSH110X60X4.0", "MSH110X60X4.5", "MSH110X60X5.0",
    "MSH110X60X5.6", "MSH110X60X6.3", "MSH110X60X7.1", "MSH110X60X8.0", "MSH110X60X8.8",
    "MSH120X120X10.0", "MSH120X120X11.0", "MSH120X120X12.5", "MSH120X120X3.6", "MSH120X120X4.0",
    "MSH120X120X4.5", "MSH120X120X5.0", "MSH120X120X5.6", "MSH120X120X6.3", "MSH120X120X7.1",
    "MSH120X120X8.0", "MSH120X120X8.8", "MSH120X60X10.0", "MSH120X60X3.6", "MSH120X60X4.0",
    "MSH120X60X4.5", "MSH120X60X5.0", "MSH120X60X5.6", "MSH120X60X6.3", "MSH120X60X7.1",
    "MSH120X60X8.0", "MSH120X60X8.8", "MSH120X80X10.0", "MSH120X80X11.0", "MSH120X80X12.5",
    "MSH120X80X3.6", "MSH120X80X4.0", "MSH120X80X4.5", "MSH120X80X5.0", "MSH120X80X5.6",
    "MSH120X80X6.3", "MSH120X80X7.1", "MSH120X80X8.0", "MSH120X80X8.8", "MSH140X140X10.0",
    "MSH140X140X11.0", "MSH140X140X12.5", "MSH140X140X14.2", "MSH140X140X16.0", "MSH140X140X5.0",
    "MSH140X140X5.6", "MSH140X140X6.3", "MSH140X140X7.1", "MSH140X140X8.0", "MSH140X140X8.8",
    "MSH140X70X10.0", "MSH140X70X11.0", "MSH140X70X12.5", "MSH140X70X3.6", "MSH140X70X4.0",
    "MSH140X70X4.5", "MSH140X70X5.0", "MSH140X70X5.6", "MSH140X70X6.3", "MSH140X70X7.1",
    "MSH140X70X8.0", "MSH140X70X8.8", "MSH140X80X10.0", "MSH140X80X11.0", "MSH140X80X12.5",
    "MSH140X80X3.6", "MSH140X80X4.0", "MSH140X80X4.5", "MSH140X80X5.0", "MSH140X80X5.6",
    "MSH140X80X6.3", "MSH140X80X7.1", "MSH140X80X8.0", "MSH140X80X8.8", "MSH150X100X10.0",
    "MSH150X100X11.0", "MSH150X100X12.5", "MSH150X100X3.6", "MSH150X100X4.0", "MSH150X100X4.5",
    "MSH150X100X5.0", "MSH150X100X5.6", "MSH150X100X6.3", "MSH150X100X7.1", "MSH150X100X8.0",
    "MSH150X100X8.8", "MSH150X150X10.0", "MSH150X150X11.0", "MSH150X150X12.5", "MSH150X150X14.2",
    "MSH150X150X16.0", "MSH150X150X5.6", "MSH150X150X6.3", "MSH150X150X7.1", "MSH150X150X8.0",
    "MSH150X150X8.8", "MSH160X160X10.0", "MSH160X160X11.0", "MSH160X160X12.5", "MSH160X160X14.2",
    "MSH160X160X16.0", "MSH160X160X5.6", "MSH160X160X6.3", "MSH160X160X7.1", "MSH160X160X8.0",
    "MSH160X160X8.8", "MSH160X80X10.0", "MSH160X80X11.0", "MSH160X80X12.5", "MSH160X80X3.6",
    "MSH160X80X4.0", "MSH160X80X4.5", "MSH160X80X5.0", "MSH160X80X5.6", "MSH160X80X6.3",
    "MSH160X80X7.1", "MSH160X80X8.0", "MSH160X80X8.8", "MSH160X90X10.0", "MSH160X90X11.0",
    "MSH160X90X12.5", "MSH160X90X3.6", "MSH160X90X4.0", "MSH160X90X4.5", "MSH160X90X5.0",
    "MSH160X90X5.6", "MSH160X90X6.3", "MSH160X90X7.1", "MSH160X90X8.0", "MSH160X90X8.8",
    "MSH180X100X10.0", "MSH180X100X11.0", "MSH180X100X12.5", "MSH180X100X14.2", "MSH180X100X16.0",
    "MSH180X100X5.0", "MSH180X100X5.6", "MSH180X100X6.3", "MSH180X100X7.1", "MSH180X100X8.0",
    "MSH180X100X8.8", "MSH180X180X10.0", "MSH180X180X11.0", "MSH180X180X12.5", "MSH180X180X14.2",
    "MSH180X180X16.0", "MSH180X180X6.3", "MSH180X180X7.1", "MSH180X180X8.0", "MSH180X180X8.8",
    "MSH200X100X10.0", "MSH200X100X11.0", "MSH200X100X12.5", "MSH200X100X14.2", "MSH200X100X16.0",
    "MSH200X100X5.6", "MSH200X100X6.3", "MSH200X100X7.1", "MSH200X100X8.0", "MSH200X100X8.8",
    "MSH200X120X10.0", "MSH200X120X11.0", "MSH200X120X12.5", "MSH200X120X14.2", "MSH200X120X16.0",
    "MSH200X120X5.6", "MSH200X120X6.3", "MSH200X120X7.1", "MSH200X120X8.0", "MSH200X120X8.8",
    "MSH200X200X10.0", "MSH200X200X11.0", "MSH200X200X12.5", "MSH200X200X14.2", "MSH200X200X16.0",
    "MSH200X200X6.3", "MSH200X200X7.1", "MSH200X200X8.0", "MSH200X200X8.8", "MSH220X120X10.0",
    "MSH220X120X11.0", "MSH220X120X12.5", "MSH220X120X14.2", "MSH220X120X16.0", "MSH220X120X6.3",
    "MSH220X120X7.1", "MSH220X120X8.0", "MSH220X120X8.8", "MSH220X220X10.0", "MSH220X220X11.0",
    "MSH220X220X12.5", "MSH220X220X14.2", "MSH220X220X16.0", "MSH220X220X6.3", "MSH220X220X7.1",
    "MSH220X220X8.0", "MSH220X220X8.8", "MSH250X150X10.0", "MSH250X150X11.0", "MSH250X150X12.5",
    "MSH250X150X14.2", "MSH250X150X16.0", "MSH250X150X6.3", "MSH250X150X7.1", "MSH250X150X8.0",
    "MSH250X150X8.8", "MSH260X140X10.0", "MSH260X140X11.0", "MSH260X140X12.5", "MSH260X140X14.2",
    "MSH260X140X16.0", "MSH260X140X6.3", "MSH260X140X7.1", "MSH260X140X8.0", "MSH260X140X8.8",
    "MSH260X180X10.0", "MSH260X180X11.0", "MSH260X180X12.5", "MSH260X180X14.2", "MSH260X180X16.0",
    "MSH260X180X6.3", "MSH260X180X7.1", "MSH260X180X8.0", "MSH260X180X8.8", "MSH260X260X10.0",
    "MSH260X260X11.0", "MSH260X260X12.5", "MSH260X260X14.2", "MSH260X260X16.0", "MSH260X260X17.5",
    "MSH260X260X7.1", "MSH260X260X8.0", "MSH260X260X8.8",
};
const char* const kFamily9[6] = {
    "S100X70X11.5", "S200X100X27.4", "S250X120X37.8", "S310X125X47.3", "S310X125X52", "S75X60X8.5",
};
const char* const kFamily10[19] = {
    "T20", "T25", "T30", "T35", "T40", "T45", "T50", "T60", "T70", "T80", "T90", "T100", "T120",
    "T140", "TB30", "TB35", "TB40", "TB50", "TB60",
};
const char* const kFamily11[24] = {
    "U30", "U30X15", "U40", "U40X20", "U50", "U50X25", "U60", "U65", "U80", "U100", "U120", "U140",
    "U160", "U180", "U200", "U220", "U240", "U260", "U280", "U300", "U320", "U350", "U380", "U400",
};
const char* const kFamily12[175] = {
    "W130X130X23.8", "W130X130X28.1", "W150X150X22.5", "W150X150X29.8", "W150X150X37.1",
    "W200X135X26.6", "W200X135X31.3", "W200X165X35.9", "W200X165X41.7", "W200X200X46.1",
    "W200X200X52", "W200X200X59", "W200X200X71", "W250X145X32.7", "W250X145X38.5", "W250X145X44.8",
    "W250X200X100", "W250X200X49.1", "W250X200X58", "W250X200X67", "W250X200X86", "W250X250X101",
    "W250X250X115", "W250X250X131", "W250X250X149", "W250X250X167", "W250X250X73", "W250X250X80",
    "W250X250X89", "W310X165X38.7", "W310X165X44.5", "W310X165X52", "W310X250X79", "W310X250X86",
    "W310X310X107", "W310X310X117", "W310X310X129", "W310X310X143", "W310X310X158", "W310X310X179",
    "W310X310X202", "W310X310X226", "W310X310X253", "W310X310X283", "W310X310X313", "W310X310X342",
    "W310X310X375", "W310X310X415", "W310X310X454", "W310X310X500", "W310X310X97", "W360X170X44.8",
    "W360X170X51", "W360X170X57", "W360X250X101", "W360X250X110", "W360X250X122", "W360X250X91",
    "W360X370X134", "W360X370X147", "W360X370X162", "W360X370X179", "W360X370X196", "W360X410X1086",
    "W360X410X216", "W360X410X237", "W360X410X262", "W360X410X287", "W360X410X314", "W360X410X347",
    "W360X410X382", "W360X410X421", "W360X410X463", "W360X410X509", "W360X410X551", "W360X410X592",
    "W360X410X634", "W360X410X677", "W360X410X744", "W360X410X818", "W360X410X901", "W360X410X990",
    "W410X180X53", "W410X180X60", "W410X180X67", "W410X180X75", "W410X180X85", "W410X260X100",
    "W410X260X114", "W410X260X132", "W410X260X149", "W460X190X106", "W460X190X74", "W460X190X82",
    "W460X190X89", "W460X190X97", "W460X280X113", "W460X280X128", "W460X280X144", "W460X280X158",
    "W460X280X177", "W530X165X66", "W530X165X74", "W530X165X85", "W530X210X101", "W530X210X109",
    "W530X210X123", "W530X210X138", "W530X210X92", "W530X315X150", "W530X315X165", "W530X315X182",
    "W530X315X196", "W530X315X219", "W610X180X82", "W610X180X92", "W610X230X101", "W610X230X113",
    "W610X230X125", "W610X230X140", "W610X325X155", "W610X325X174", "W610X325X195", "W610X325X217",
    "W610X325X241", "W690X250X125", "W690X250X140", "W690X250X152", "W690X250X170", "W690X360X217",
    "W690X360X240", "W690X360X265", "W760X265X147", "W760X265X161", "W760X265X173", "W760X265X185",
    "W760X265X196", "W760X380X257", "W760X380X284", "W760X380X314", "W840X295X176", "W840X295X193",
    "W840X295X210", "W840X295X226", "W840X405X299", "W840X405X329", "W840X405X359", "W920X310X201",
    "W920X310X223", "W920X310X238", "W920X310X253", "W920X310X271", "W920X310X289", "W920X310X313",
    "W920X420X342", "W920X420X365", "W920X420X387", "W920X420X417", "W920X420X446", "W1000X300X222",
    "W1000X300X249", "W1000X300X272", "W1000X300X314", "W1000X300X349", "W1000X400X258",
    "W1000X400X296", "W1000X400X321", "W1000X400X371", "W1000X400X412", "W1000X450X286",
    "W1000X450X328", "W1000X450X363", "W1000X450X399", "W1000X450X444", "W1000X450X488",
};
const char* const kFamily13[9] = {
    "Z30", "Z40", "Z50", "Z60", "Z80", "Z100", "Z120", "Z140", "Z160",
};

const ProfileFamily kFamilies[PROFILE_FAMILY_COUNT + 1] = {
    {nullptr, 0},
    {kFamily1, 43},
    {kFamily2, 22},
    {kFamily3, 19},
    {kFamily4, 194},
    {kFamily5, 114},
    {kFamily6, 109},
    {kFamily7, 3},
    {kFamily8, 390},
    {kFamily9, 6},
    {kFamily10, 19},
    {kFamily11, 24},
    {kFamily12, 175},
    {kFamily13, 9},
};

bool Read_Number(const char* text, float* value) { return std::sscanf(text, "%f", value) == 1; }

// Reads the 16-byte name of the next record and skips the rest; false at the end of the file.
bool Read_Next_Name(FILE* table, char name[16]) {
    unsigned char record[PROFILE_TABLE_RECORD_SIZE];
    if (std::fread(record, 1, sizeof record, table) != sizeof record) return false;
    std::memcpy(name, record, 15);
    name[15] = '\0';
    return true;
}

bool Reads_As_Tube(const char* name, float* d, float* t) { return std::sscanf(name, "R%fX%f", d, t) == 2; }

}  // namespace

const char* Get_Pipe_Thickness_Text(int thickness_index) {
    if (thickness_index < 0 || thickness_index >= PIPE_THICKNESS_COUNT) return nullptr;
    return kThicknessTexts[thickness_index];
}

const PipeSizeRow* Get_Pipe_Size_Row(int diameter_index) {
    if (diameter_index < 0 || diameter_index >= PIPE_DIAMETER_COUNT) return nullptr;
    return &kPipeRows[diameter_index];
}

void Get_Pipe_Profile_Name(int diameter_index, int thickness_index, char* name) {
    if (name == nullptr) return;
    std::strcpy(name, " ??? ");
    const PipeSizeRow* row = Get_Pipe_Size_Row(diameter_index);
    if (row == nullptr || thickness_index < row->first || thickness_index > row->last) return;
    float d = 0, t = 0;
    if (!Read_Number(row->diameter, &d) || !Read_Number(kThicknessTexts[thickness_index], &t)) return;
    const char* data = DOZIzoVir("DATA");
    if (data == nullptr) return;
    const std::string path = std::string(data) + "/PROFIL";
    FILE* table = std::fopen(path.c_str(), "rb");
    if (table == nullptr) return;
    char record_name[16];
    float D = 0, T = 0;
    bool in_block = false;
    while (!in_block && Read_Next_Name(table, record_name))
        in_block = record_name[0] == 'R' && Reads_As_Tube(record_name, &D, &T);
    for (int n = 0; in_block && n < PIPE_TUBE_BLOCK_LIMIT; ++n) {
        if (n > 0 && (!Read_Next_Name(table, record_name) || !Reads_As_Tube(record_name, &D, &T))) break;
        if (std::fabs(D - d) < 0.01f && std::fabs(T - t) < 0.01f) {
            std::memcpy(name, record_name, 16);
            break;
        }
    }
    std::fclose(table);
}

int Parse_Pipe_Profile_Name(const char* name, int* diameter_index, int* position, int* thickness_index) {
    int d_index = -1, t_index = -1, pos = -1, result = 0;
    if (name != nullptr && name[0] == 'R') {
        char copy[100];
        std::strncpy(copy, name, 99);
        copy[99] = '\0';
        copy[0] = ' ';
        for (char* c = copy; *c != '\0'; ++c)
            if (*c == 'X') *c = ' ';
        float d = 0, t = 0;
        if (std::sscanf(copy, "%f%f", &d, &t) == 2) {
            for (int i = 0; i < PIPE_DIAMETER_COUNT && d_index < 0; ++i) {
                float row_d = 0;
                if (Read_Number(kPipeRows[i].diameter, &row_d) && std::fabs(row_d - d) < 0.01f) d_index = i;
            }
            if (d_index >= 0) {
                const PipeSizeRow& row = kPipeRows[d_index];
                for (int k = row.first; k <= row.last && t_index < 0; ++k) {
                    float row_t = 0;
                    if (Read_Number(kThicknessTexts[k], &row_t) && std::fabs(row_t - t) < 0.01f) t_index = k;
                }
                if (t_index >= 0) {
                    pos = t_index - row.first;
                    result = 1;
                }
            }
        }
    }
    if (diameter_index != nullptr) *diameter_index = d_index;
    if (position != nullptr) *position = pos;
    if (thickness_index != nullptr) *thickness_index = t_index;
    return result;
}

int Clamp_Pipe_Size_Indexes(int* diameter_index, int* thickness_index, int* position) {
    int d = diameter_index != nullptr ? *diameter_index : 0;
    if (d < 0) d = 0;
    if (d >= PIPE_DIAMETER_COUNT) d = PIPE_DIAMETER_COUNT - 1;
    const PipeSizeRow& row = kPipeRows[d];
    int t = thickness_index != nullptr ? *thickness_index : row.first;
    if (t < row.first) t = row.first;
    if (t > row.last) t = row.last;
    if (diameter_index != nullptr) *diameter_index = d;
    if (thickness_index != nullptr) *thickness_index = t;
    if (position != nullptr) *position = t - row.first;
    return t - row.first;
}

void Fill_Pipe_Diameter_List(void* owner, int list_id) {
    for (const PipeSizeRow& row : kPipeRows) Fill_Stringlist_of_PS(owner, list_id, row.diameter);
}

void Fill_Pipe_Thickness_List(int diameter_index, void* owner, int list_id) {
    const PipeSizeRow* row = Get_Pipe_Size_Row(diameter_index);
    if (row == nullptr) return;
    for (int k = row->first; k <= row->last; ++k) Fill_Stringlist_of_PS(owner, list_id, kThicknessTexts[k]);
}

int Get_Profile_Family_Count(int family) {
    if (family < 0 || family > PROFILE_FAMILY_COUNT) return 0;
    return kFamilies[family].count;
}

const char* Get_Profile_Family_Name(int family, int position) {
    if (position < 0 || position >= Get_Profile_Family_Count(family)) return nullptr;
    return kFamilies[family].names[position];
}
