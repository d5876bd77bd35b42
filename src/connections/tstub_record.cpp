// T-stub record: reset, copy, defaults, link block and the L-stub rule.  The input check and
// the text sub-record follow in tstub_input.cpp and tstub_file.cpp.
#include "connections/tstub_record.h"

#include <cstring>

TStubRecord* Reset_TStub_Geometry(TStubRecord* r) {
    if (r == nullptr) return r;
    r->boltsPerRow = 0, r->rowCount = 1;
    r->rowsIndividually = r->innerRow = r->nextToStiffener = r->freeTensionEdge = r->endPlateStiffener = 0;
    r->e = r->p = r->m = r->m2 = r->e1 = r->e1Last = r->mx = r->w = r->bp = r->wOuter = r->lengthUsed = r->aWeld = 0.0;
    r->fourBoltMethod = 2;
    r->givenLengths = 0;
    r->washerCheck = 1;
    r->leff1 = r->leff2 = 0.0;
    return r;
}

void Reset_TStub_Record(TStubRecord* r) {
    if (r == nullptr) return;
    Reset_TStub_Geometry(r);
    Reset_Plate_Record(&r->flange);
    Reset_Plate_Record(&r->second);
    r->backingPlates = 0, r->tBacking = 0.0;
    Reset_Fastener_Record(&r->fastener);
    r->flangeKind = r->modeOneProcedure = 0;
    r->tCounterpart = r->tWeb = 0.0;
    r->ih2 = r->weldCheckOff = r->lStub = r->oneBoltInExtension = 0;
    for (double& load : r->loads) load = 0.0;
    r->commonMaterial = r->designForcesGiven = r->linked = 0;
    r->partialFactors = nullptr;
    r->tolerance = 0.0;
    r->eMin = r->mUsed = 0.0;
    r->ultimateVariant = 0;
    r->weldMethod = 1;
    r->reserved = 0.0;
}

void Copy_TStub_Record(const TStubRecord* source, TStubRecord* destination) {
    if (destination == nullptr || source == destination) return;
    Reset_TStub_Record(destination);
    if (source == nullptr) return;
    TStubRecord& d = *destination;
    const TStubRecord& s = *source;
    d.boltsPerRow = s.boltsPerRow, d.rowCount = s.rowCount, d.rowsIndividually = s.rowsIndividually;
    d.innerRow = s.innerRow, d.nextToStiffener = s.nextToStiffener, d.freeTensionEdge = s.freeTensionEdge;
    d.endPlateStiffener = s.endPlateStiffener;
    d.e = s.e, d.p = s.p, d.m = s.m, d.m2 = s.m2, d.e1 = s.e1, d.e1Last = s.e1Last, d.mx = s.mx, d.w = s.w, d.bp = s.bp;
    d.wOuter = s.wOuter, d.lengthUsed = s.lengthUsed, d.aWeld = s.aWeld;
    d.fourBoltMethod = s.fourBoltMethod, d.givenLengths = s.givenLengths, d.washerCheck = s.washerCheck;
    d.leff1 = s.leff1, d.leff2 = s.leff2;
    Copy_Plate_Record(&s.flange, &d.flange);
    Copy_Plate_Record(&s.second, &d.second);
    d.backingPlates = s.backingPlates, d.tBacking = s.tBacking;
    Copy_Fastener_Record(&s.fastener, &d.fastener);
    d.flangeKind = s.flangeKind, d.modeOneProcedure = s.modeOneProcedure;
    d.tCounterpart = s.tCounterpart, d.tWeb = s.tWeb;
    d.ih2 = s.ih2, d.weldCheckOff = s.weldCheckOff, d.lStub = s.lStub, d.oneBoltInExtension = s.oneBoltInExtension;
    std::memcpy(d.loads, s.loads, sizeof d.loads);
    d.commonMaterial = s.commonMaterial, d.designForcesGiven = s.designForcesGiven, d.linked = s.linked;
    d.partialFactors = s.partialFactors, d.tolerance = s.tolerance;
    d.eMin = s.eMin, d.mUsed = s.mUsed;
    d.ultimateVariant = s.ultimateVariant, d.weldMethod = s.weldMethod, d.reserved = s.reserved;
}

void Set_TStub_Defaults(TStubRecord* r) {
    if (r == nullptr) return;
    Reset_TStub_Record(r);
    r->rowsIndividually = 1, r->innerRow = 0;
    r->e = 50.0, r->e1 = 60.0, r->m = 30.0, r->mx = 25.0;
    r->flange.thickness = 20.0, r->flange.length = 140.0;
    Set_Fastener_Defaults(&r->fastener);
}

void Link_TStub_Record(TStubRecord* r, int commonMaterial, int designForcesGiven, const PartialFactorSet* factors) {
    if (r == nullptr) return;
    r->commonMaterial = commonMaterial, r->designForcesGiven = designForcesGiven;
    r->linked = 1, r->partialFactors = factors;
    r->ultimateVariant = 0, r->weldMethod = 1, r->reserved = 0.0;
}

void Set_TStub_Used_Lengths(TStubRecord* r) {
    if (r == nullptr) return;
    r->lengthUsed = r->flange.length;
    if (r->boltsPerRow == 4 && r->fourBoltMethod == 1) r->lengthUsed = r->second.length, r->bp = r->flange.length;
}

int Is_TStub_L_Stub(const TStubRecord* r) {
    if (r == nullptr || !r->lStub) return 0;
    return (r->givenLengths || r->flangeKind == TSTUB_END_PLATE_EXTENDED) ? 1 : 0;
}

double Get_TStub_Second_Free_End(const TStubRecord* r) {
    if (r == nullptr || r->givenLengths || r->boltsPerRow == 4 || r->nextToStiffener) return 0.0;
    if (r->rowCount < 2) {
        // a single end row considered individually of a column flange (the flange kind whose
        // single row has a free end e1)
        if (r->flangeKind != TSTUB_COLUMN_FLANGE || r->innerRow || !r->rowsIndividually) return 0.0;
    } else if (r->flangeKind != TSTUB_COLUMN_FLANGE && r->flangeKind != TSTUB_END_PLATE) {
        return 0.0;
    }
    return r->e1Last > 0.001 ? r->e1Last : 0.0;
}
