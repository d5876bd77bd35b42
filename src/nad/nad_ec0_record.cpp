// EN 1990 part of a national-annex set: defaults, the "#EC0" section and its older layouts.
//
// The section grew over time: the version line stands behind the building combination factors
// (the oldest layout had none), version 4 added the footbridge pair of the bridge factors and
// version 5 the seismic psi2 column at the very end.  The reader never resets the record, so
// whatever a short or old section lacks keeps the value the record held before.
#include "nad/nad_ec0_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "nad/nad_set.h"
#include "nad/nad_set_file.h"

namespace {

// gamma_F,sup / gamma_F,inf per action kind (rows, EC0_BUILDING_*) and design situation (column
// pairs).
const double kBuildingFactors[EC0_BUILDING_KINDS][EC0_SITUATIONS][2] = {
    {{1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // permanent
    {{1.50, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // variable
    {{1.35, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // fluid pressure / machinery
    {{1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}},  // restraint
    {{1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},  // prestress
    {{0.00, 0.00}, {1.00, 1.00}, {0.00, 0.00}, {0.00, 0.00}},  // accidental actions
    {{0.00, 0.00}, {0.00, 0.00}, {1.00, 1.00}, {0.00, 0.00}},  // earthquake
};

const double kBuildingPsi[EC0_BUILDING_ACTIONS][4] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80},
    {0.70, 0.70, 0.60, 0.60}, {0.70, 0.50, 0.30, 0.30}, {0.00, 0.00, 0.00, 0.00},
    {0.50, 0.20, 0.00, 0.50}, {0.70, 0.50, 0.20, 0.50}, {0.60, 0.20, 0.00, 0.00},
    {0.60, 0.50, 0.00, 0.00}, {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50},
};

// Bridges: the persistent pair per kind; the other situations carry 1.00 with the same
// gamma_F,inf, except the accidental and seismic kinds (zero throughout).
const double kBridgePersistent[EC0_BRIDGE_KINDS][2] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0.00},
    {1.35, 0.00}, {1.50, 0.00}, {1.50, 0.00}, {1.45, 0.00}, {1.20, 0.00},
    {1.50, 0.00}, {1.50, 0.00}, {1.50, 0.00}, {0.00, 0.00}, {0.00, 0.00},
};

const double kRoadBridgePsi[EC0_ROAD_ACTIONS][3] = {
    {0.75, 0.75, 0.00}, {0.40, 0.40, 0.00}, {0.40, 0.40, 0.00}, {0.00, 0.75, 0.00},
    {0.00, 0.00, 0.00}, {0.00, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00},
    {0.60, 0.20, 0.00}, {0.80, 0.00, 0.00}, {1.00, 0.00, 0.00}, {0.60, 0.60, 0.50},
    {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

const double kFootbridgePsi[EC0_FOOTBRIDGE_ACTIONS][3] = {
    {0.40, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00}, {0.30, 0.20, 0.00},
    {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

const double kRailwayBridgePsi[EC0_RAILWAY_ACTIONS][3] = {
    {0.80, -0.10, 0.00}, {0.80, -0.10, 0.00}, {0.00, 1.00, 0.00}, {1.00, 0.00, 0.00},
    {1.00, 1.00, 0.00},  {1.00, 0.80, 0.00},  {0.80, 0.50, 0.00}, {1.00, 1.00, 0.00},
    {0.80, -0.20, 0.00}, {0.80, 0.50, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.70, 0.00},
    {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.60, 0.00},
    {0.80, 0.50, 0.00},  {0.80, 0.50, 0.00},  {0.75, 0.50, 0.00}, {1.00, 0.00, 0.00},
    {0.60, 0.60, 0.50},  {0.80, 0.00, 0.00},  {1.00, 0.00, 1.00},
};

const double kRailwayA[3] = {0.80, 0.70, 0.60};

// The record's value arrays in file-independent order, for compare and copy.
struct ValueBlock {
    double* values;
    int count;
};

template <typename Record>
void Value_Blocks(Record* r, ValueBlock (&blocks)[7]) {
    auto* self = const_cast<NADEC0Record*>(r);
    blocks[0] = {&self->building_factors[0][0][0], EC0_SITUATIONS * EC0_BUILDING_KINDS * 2};
    blocks[1] = {&self->building_psi[0][0], EC0_BUILDING_ACTIONS * 4};
    blocks[2] = {&self->bridge_factors[0][0][0], EC0_SITUATIONS * EC0_BRIDGE_KINDS * 2};
    blocks[3] = {&self->road_bridge_psi[0][0], EC0_ROAD_ACTIONS * 3};
    blocks[4] = {&self->footbridge_psi[0][0], EC0_FOOTBRIDGE_ACTIONS * 3};
    blocks[5] = {&self->railway_bridge_psi[0][0], EC0_RAILWAY_ACTIONS * 3};
    blocks[6] = {&self->railway_a[0], 3};
}

// A pair or triple is taken only when the scan yields all of it; a failed scan is counted and
// reading goes on.
void Scan_Pair(FILE* stream, double* pair, int* failures) {
    double a, b;
    if (std::fscanf(stream, "%lf%lf", &a, &b) == 2) {
        pair[0] = a;
        pair[1] = b;
    } else {
        ++*failures;
    }
}

void Scan_Triple(FILE* stream, double* triple, int* failures) {
    double a, b, c;
    if (std::fscanf(stream, "%lf%lf%lf", &a, &b, &c) == 3) {
        triple[0] = a;
        triple[1] = b;
        triple[2] = c;
    } else {
        ++*failures;
    }
}

int Write_Pair(FILE* stream, const double* pair) {
    return std::fprintf(stream, " %.2f %.2f\n", pair[0], pair[1]);
}

int Write_Triple(FILE* stream, const double* triple) {
    return std::fprintf(stream, " %.2f %.2f %.2f\n", triple[0], triple[1], triple[2]);
}

// The values behind the block version b (format 0) or behind the "#EC0" line (format 1); the
// number of scans that failed.
int Read_Values(FILE* stream, NADEC0Record* record, int block_version) {
    int failures = 0;
    int situations = block_version > 0 ? EC0_SITUATIONS : 1;
    for (int s = 0; s < situations; ++s)
        for (int k = 0; k < EC0_BUILDING_KINDS; ++k) Scan_Pair(stream, record->building_factors[s][k], &failures);
    for (auto& row : record->building_psi) Scan_Triple(stream, row, &failures);
    // The oldest layout ends here, without a version line.
    record->version = 2;
    int version = 0;
    if (std::fscanf(stream, "%d", &version) != 1) return failures;
    record->version = version;
    for (int s = 0; s < EC0_SITUATIONS; ++s) {
        for (int k = 0; k < EC0_BRIDGE_KINDS; ++k) {
            if (version <= 3 && k == EC0_BRIDGE_PEDESTRIAN_TRAFFIC) continue;  // no footbridge pair yet
            Scan_Pair(stream, record->bridge_factors[s][k], &failures);
        }
        if (version <= 3) {
            double* footbridge = record->bridge_factors[s][EC0_BRIDGE_PEDESTRIAN_TRAFFIC];
            const double* road = record->bridge_factors[s][EC0_BRIDGE_ROAD_TRAFFIC];
            footbridge[EC0_SUP] = road[EC0_SUP];
            footbridge[EC0_INF] = road[EC0_INF];
        }
    }
    for (auto& row : record->road_bridge_psi) Scan_Triple(stream, row, &failures);
    for (auto& row : record->footbridge_psi) Scan_Triple(stream, row, &failures);
    for (auto& row : record->railway_bridge_psi) Scan_Triple(stream, row, &failures);
    Scan_Triple(stream, record->railway_a, &failures);
    if (version > 4) {
        for (auto& row : record->building_psi) {
            double value;
            if (std::fscanf(stream, "%lf", &value) == 1)
                row[EC0_PSI2_SEISMIC] = value;
            else
                ++failures;
        }
    }
    return failures;
}

}  // namespace

void Reset_NAD_EC0(NADEC0Record* record) {
    if (record == nullptr) return;
    record->version = 0;
    for (int s = 0; s < EC0_SITUATIONS; ++s) {
        for (int k = 0; k < EC0_BUILDING_KINDS; ++k)
            for (int j = 0; j < 2; ++j) record->building_factors[s][k][j] = kBuildingFactors[k][s][j];
        for (int k = 0; k < EC0_BRIDGE_KINDS; ++k) {
            bool zero_kind = k >= EC0_BRIDGE_ACCIDENTAL;
            bool own_value = s == EC0_PERSISTENT || zero_kind;
            record->bridge_factors[s][k][EC0_SUP] = own_value ? kBridgePersistent[k][EC0_SUP] : 1.00;
            record->bridge_factors[s][k][EC0_INF] = kBridgePersistent[k][EC0_INF];
        }
    }
    std::memcpy(record->building_psi, kBuildingPsi, sizeof kBuildingPsi);
    std::memcpy(record->road_bridge_psi, kRoadBridgePsi, sizeof kRoadBridgePsi);
    std::memcpy(record->footbridge_psi, kFootbridgePsi, sizeof kFootbridgePsi);
    std::memcpy(record->railway_bridge_psi, kRailwayBridgePsi, sizeof kRailwayBridgePsi);
    std::memcpy(record->railway_a, kRailwayA, sizeof kRailwayA);
}

int Write_NAD_EC0(FILE* stream, const NADEC0Record* record) {
    if (stream == nullptr || record == nullptr) return -1;
    int result = 0;
    for (int s = 0; s < EC0_SITUATIONS; ++s)
        for (int k = 0; k < EC0_BUILDING_KINDS; ++k) result = Write_Pair(stream, record->building_factors[s][k]);
    for (const auto& row : record->building_psi) result = Write_Triple(stream, row);
    result = std::fprintf(stream, " %d\n", static_cast<int>(EC0_RECORD_VERSION));
    for (int s = 0; s < EC0_SITUATIONS; ++s)
        for (int k = 0; k < EC0_BRIDGE_KINDS; ++k) result = Write_Pair(stream, record->bridge_factors[s][k]);
    for (const auto& row : record->road_bridge_psi) result = Write_Triple(stream, row);
    for (const auto& row : record->footbridge_psi) result = Write_Triple(stream, row);
    for (const auto& row : record->railway_bridge_psi) result = Write_Triple(stream, row);
    result = Write_Triple(stream, record->railway_a);
    for (const auto& row : record->building_psi) result = std::fprintf(stream, " %.2f", row[EC0_PSI2_SEISMIC]);
    return result;
}

int Read_NAD_EC0(FILE* stream, NADEC0Record* record, int format) {
    if (stream == nullptr || record == nullptr) return 1;
    int block_version = 1;
    if (format == 0 && Skip_To_Keyword(stream, " Lastfaktoren", "#NAD", &block_version) != 1) {
        if (NADTraceSwitch) std::printf(" EC0:            (failed)\n");
        return 1;
    }
    if (NADTraceSwitch) std::printf(" EC0: version=%2d  (ok)\n", block_version);
    int failures = Read_Values(stream, record, block_version);
    if (failures > 0) return 1;
    return record->version > EC0_RECORD_VERSION ? 2 : 0;
}

int Compare_NAD_EC0(const NADEC0Record* a, const NADEC0Record* b) {
    if (a == nullptr || b == nullptr) return 1;
    ValueBlock blocks_a[7], blocks_b[7];
    Value_Blocks(a, blocks_a);
    Value_Blocks(b, blocks_b);
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < blocks_a[i].count; ++j)
            if (std::fabs(blocks_a[i].values[j] - blocks_b[i].values[j]) > 0.0001) return 1;
    return 0;
}

void Copy_NAD_EC0(NADEC0Record* destination, const NADEC0Record* source) {
    if (destination == nullptr || source == nullptr) return;
    ValueBlock to[7], from[7];
    Value_Blocks(destination, to);
    Value_Blocks(source, from);
    for (int i = 0; i < 7; ++i) std::memcpy(to[i].values, from[i].values, sizeof(double) * from[i].count);
}
