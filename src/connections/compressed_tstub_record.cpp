// Compressed T-stub record: reset, copy, defaults and link block.  The checks follow in
// compressed_tstub.cpp, the text sub-record in tstub_file.cpp.
#include "connections/compressed_tstub.h"

void Reset_Compressed_TStub_Record(CompressedTStubRecord* r) {
    if (r == nullptr) return;
    Reset_Plate_Record(&r->plate);
    r->betaJ = 2.0 / 3.0, r->spreadRatio = 1.0, r->fck = 20.0;
    r->c1 = r->c2 = r->tColumnPlate = r->bColumnPlate = r->compressionForce = 0.0;
    r->commonMaterial = r->designForcesGiven = r->linked = 0;
    r->partialFactors = nullptr;
    r->tolerance = 0.0;
    r->lEff = r->bEff = 0.0;
}

void Copy_Compressed_TStub_Record(const CompressedTStubRecord* source, CompressedTStubRecord* destination) {
    if (destination == nullptr || source == destination) return;
    Reset_Compressed_TStub_Record(destination);
    if (source == nullptr) return;
    CompressedTStubRecord& d = *destination;
    const CompressedTStubRecord& s = *source;
    Copy_Plate_Record(&s.plate, &d.plate);
    d.betaJ = s.betaJ, d.spreadRatio = s.spreadRatio, d.fck = s.fck, d.compressionForce = s.compressionForce;
    d.c1 = s.c1, d.c2 = s.c2, d.tColumnPlate = s.tColumnPlate, d.bColumnPlate = s.bColumnPlate;
}

void Set_Compressed_TStub_Defaults(CompressedTStubRecord* r) {
    if (r == nullptr) return;
    Reset_Compressed_TStub_Record(r);
    r->plate.thickness = 20.0, r->plate.width = 250.0, r->plate.length = 400.0;
    r->c1 = 40.0, r->c2 = 0.0;
    r->tColumnPlate = 10.0, r->bColumnPlate = 250.0;
}

void Link_Compressed_TStub_Record(CompressedTStubRecord* r, int commonMaterial, int designForcesGiven,
                                  const PartialFactorSet* factors) {
    if (r == nullptr) return;
    r->commonMaterial = commonMaterial, r->designForcesGiven = designForcesGiven;
    r->linked = 1, r->partialFactors = factors;
    if (r->c2 > 0.1) {
        r->lEff = r->plate.width;
        r->bEff = r->c2 + r->c1 + r->tColumnPlate;
    } else {
        r->lEff = r->bEff = 0.0;
    }
}
