// The sweep's connection jobs: bolted joints of every hole kind, shear and tension category,
// property class and size, with plates, distances and forces drawn from tiny to failing, and the
// relations a job keeps whatever the clause:
//
//   complete    a job whose result reads "Nachweis erbracht" prints no check as not carried out
//               ("= 0 ⇒ Nachweis wird nicht geführt"), no resistance of 0 in use, no utilisation
//               above 1 (with the tolerance) and no "nan" or "inf"; its maximum is finite but
//               for a resistance another force used up (a failed job whose list says
//               "Widerstand 0").
//   loads*1.5   every force times 1.5: the maximum does not fall, a failed job does not pass.
//   larger hole a joint in normal holes put into oversized holes is utilised no less.
//   file        the job written and read again gives the same maximum.
//   continuity  the end distance e_1 swept across the end bolts' rules: no jump in the maximum
//               (Sweep_Find_Jumps of sweep_continuity.cpp).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "connections/connections.h"
#include "platform/platform.h"
#include "sweep/sweep.h"

namespace {

using Draw = SweepDraw;

std::string Read_All(FILE* f) {
    std::string text;
    std::fflush(f);
    std::rewind(f);
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    return text;
}

using JobResult = SweepJobResult;

// A job's end result: the last of its closing words (a job of one joint closes that joint's
// chapter with them, a job of several its chapter "Ergebnis").
int Job_Verdict(const std::string& list) {
    const struct {
        const char* words;
        int verdict;
    } closings[] = {{"Tragfähigkeit nicht gewährleistet"_cp, SWEEP_VERDICT_FAILED},
                    {"Tragfähigkeit nicht ermittelbar"_cp, SWEEP_VERDICT_UNDETERMINED},
                    {"Nachweis erbracht", SWEEP_VERDICT_OK}};
    int verdict = SWEEP_VERDICT_NONE;
    std::size_t last = 0;
    for (const auto& c : closings) {
        const std::size_t at = list.rfind(c.words);
        if (at != std::string::npos && (verdict == SWEEP_VERDICT_NONE || at > last)) verdict = c.verdict, last = at;
    }
    return verdict;
}

JobResult Calculate(ConnectionJobRecord* job) {
    JobResult r;
    if (Bring_Connection_Job_To_Normal_Form(job) != 0) {
        r.refused = true;
        return r;
    }
    FILE* f = std::tmpfile();
    if (f == nullptr) return r;
    Calculate_Connection_Job(job, f);
    End_OLI_Paragraph(f);
    r.list = Read_All(f);
    std::fclose(f);
    r.max = job->maxUtilisation;
    r.verdict = Job_Verdict(r.list);
    return r;
}

bool Made(const SweepJobMaker& make, const std::function<void(ConnectionJobRecord*)>& change, JobResult* result,
          double* tolerance) {
    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    const bool made = make(&job);
    if (made) {
        if (change) change(&job);
        *result = Calculate(&job);
        if (tolerance != nullptr) *tolerance = job.printSettings.tolerance;
    }
    Free_Connection_Job(&job);
    return made;
}

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

void Complete(const JobResult& r, double tolerance_percent, const char* which, std::vector<SweepViolation>& out) {
    const std::string tag = std::string("complete") + which;
    if (r.refused) return;
    // a resistance that another force used up (the slip resistance once the tension has taken the
    // preload, EN 1993-1-8 3.9.2) fails the job with an unbounded U, which the list names
    // "Widerstand 0"; any other non-finite maximum is lost information
    const bool used_up = std::isinf(r.max) && r.max > 0 && r.verdict == SWEEP_VERDICT_FAILED &&
                         r.list.find("Widerstand 0") != std::string::npos;
    if (!std::isfinite(r.max) && !used_up) out.push_back({tag, "U_max = " + Number(r.max), r.list});
    if (r.verdict == SWEEP_VERDICT_NONE) out.push_back({tag, "the list ends without its result", r.list});
    if (r.verdict != SWEEP_VERDICT_OK) return;
    if (r.list.find("Nachweis wird nicht geführt"_cp) != std::string::npos)
        out.push_back({tag, "verified, but a check was not carried out (a resistance of 0)", r.list});
    if (r.max > 1.0 + std::max(0.0, tolerance_percent) / 100.0 + 0.0005)
        out.push_back({tag, "verified with U_max = " + Number(r.max), r.list});
    for (const char* word : {" nan", "-nan", " inf", "-inf"})
        if (r.list.find(word) != std::string::npos) out.push_back({tag, std::string("the list prints") + word, r.list});
}

void Scale_Forces(ConnectionJobRecord* job, double k) {
    BoltedJointRecord& b = job->boltedJoint;
    b.F_v_Ed *= k, b.F_v_Ed_ser *= k, b.sum_F_v_Ed *= k, b.F_t_Ed *= k, b.F_t_Ed_ser *= k, b.V_eff_Ed *= k, b.N_Ed *= k;
    WeldCheckRecord& w = job->weldJoint;
    w.n_ed *= k, w.mp_ed *= k, w.ms_ed *= k, w.vp_ed *= k, w.vs_ed *= k;
    w.f_sigma_s *= k, w.f_tau_s *= k, w.f_tau_p *= k, w.sigma_s *= k, w.tau_s *= k, w.tau_p *= k;
    w.f_w_ed_input *= k, w.sigma_w_ed *= k;
    for (double& load : job->tensionTStub.loads) load *= k;
    job->compressionTStub.compressionForce *= k;
}

// Every load of every joint kind to its magnitude times sign (+1 or -1).
void Sign_Forces(ConnectionJobRecord* job, double sign) {
    auto to = [sign](double& v) { v = sign * std::fabs(v); };
    BoltedJointRecord& b = job->boltedJoint;
    for (double* v : {&b.F_v_Ed, &b.F_v_Ed_ser, &b.sum_F_v_Ed, &b.F_t_Ed, &b.F_t_Ed_ser, &b.V_eff_Ed, &b.N_Ed}) to(*v);
    WeldCheckRecord& w = job->weldJoint;
    for (double* v : {&w.n_ed, &w.mp_ed, &w.ms_ed, &w.vp_ed, &w.vs_ed, &w.f_sigma_s, &w.f_tau_s, &w.f_tau_p, &w.sigma_s,
                      &w.tau_s, &w.tau_p, &w.f_w_ed_input, &w.sigma_w_ed})
        to(*v);
    for (double& load : job->tensionTStub.loads) to(load);
    to(job->compressionTStub.compressionForce);
}

}  // namespace

void Sweep_Job_With_One_Joint(ConnectionJobRecord* job, int ConnectionJobRecord::*on) {
    Set_Connection_Job_Defaults(job);
    job->boltedJointOn = job->weldJointOn = job->tensionTStubOn = job->compressionTStubOn = 0;
    job->*on = 1;
    job->printSettings.detail_level = 1;
}

bool Sweep_Calculate_Job(const SweepJobMaker& make, const std::function<void(ConnectionJobRecord*)>& change,
                         SweepJobResult* result) {
    return Made(make, change, result, nullptr);
}

SweepJobCase Sweep_Generate_Job(std::uint64_t seed, long index) {
    // Half the jobs a bolted joint, the others a welded joint, a T-stub or a base plate, each
    // drawn from a stream of its own.
    SweepDraw kind{std::mt19937_64(seed * 3000017u + static_cast<std::uint64_t>(index))};
    if (kind.Chance(0.5)) return Sweep_Generate_Job_More(kind);
    Draw d{std::mt19937_64(seed * 2000003u + static_cast<std::uint64_t>(index))};
    // The combinations an engineer may enter, now and then one the program must refuse (a class
    // the German annex does not admit, 4.8, 5.8, 6.8, or categories that do not go together): a
    // preloaded bolt (shear category B or C, tension category E) is of class 8.8 or 10.9, sheared
    // in B or C and in tension in E; stainless 80 up to M20.
    const bool admissible = d.Chance(0.92);
    int size = d.Int(4, 11);  // M12 .. M36
    int property_class = d.Int(0, 9);  // 4.6 .. 10.9, stainless 50, 70, 80
    const int hole = d.Int(0, 5);
    int shear = d.Int(1, 3);
    int tension = d.Chance(0.4) ? 0 : d.Int(4, 5);
    int slip = shear != SHEAR_CATEGORY_A || tension == TENSION_CATEGORY_E || d.Chance(0.2);
    if (admissible) {
        static const int kAdmitted[] = {0, 2, 5, 6, 7, 8, 9};
        property_class = slip ? d.Int(5, 6) : kAdmitted[d.Int(0, 6)];
        if (slip) {
            if (shear == SHEAR_CATEGORY_A) shear = d.Int(2, 3);
            tension = TENSION_CATEGORY_E;
        }
        if (property_class == 9) size = std::min(size, 6);
    }
    const int thread = d.Chance(0.5);
    const int planes = d.Int(1, 2);
    const double t1 = d.Mm(6, 30), t2 = d.Mm(6, 30);
    const double dia = Get_Bolt_Diameter(size, 20.0);
    // Distances mostly within EN 1993-1-8 Table 3.3 (e_1 >= 1.2 d_0, e_2 >= 1.5 d_0 as the program
    // asks, p_1 >= 2.2 d_0, p_2 >= 2.4 d_0) of the largest hole of its kind, now and then drawn
    // about d alone (and refused where they break the table).
    const double d0 = dia + (hole == 0 ? 3.0 : 8.0);
    const double unit = d.Chance(0.1) ? dia : d0, least = unit == dia ? 1.0 : 1.05;
    // A slot's extra length ΔL (the clearance below) adds to the edge distances and twice to the
    // spacings.  A slot along the force has no bearing resistance (EN 1993-1-8 Table 3.4):
    // its joints are slip-resistant at the ultimate state (category C), bearing not checked.
    const double slot = unit == dia ? 0.0 : hole == 0 ? 0.0 : hole == 1 ? 3.0 : hole <= 3 ? 6.0 : 2.5 * dia;
    const double e1 = std::round(unit * d.Real(1.5 * least, 3.0) + slot), e2 = std::round(unit * d.Real(1.5 * least, 2.5) + slot);
    const double p1 = std::round(unit * d.Real(2.2 * least, 4.0) + 2.0 * slot), p2 = std::round(unit * d.Real(2.4 * least, 4.0) + 2.0 * slot);
    if (admissible && (hole == HOLE_SHORT_SLOT_ALONG || hole == HOLE_LONG_SLOT_ALONG)) shear = SHEAR_CATEGORY_C, tension = TENSION_CATEGORY_E, slip = 1, property_class = d.Int(5, 6);
    const int bearing = !(admissible && (hole == HOLE_SHORT_SLOT_ALONG || hole == HOLE_LONG_SLOT_ALONG));
    const double scale = std::pow(10.0, d.Real(-1.5, 0.3));
    // A tension without a tension category is left unverified by the check (the page greys the field
    // but keeps it): drawn only now and then, so the valid joints carry F_t with their category.
    const double F_t = (tension != 0 ? d.Chance(0.5) : d.Chance(0.05)) ? std::round(scale * dia * dia * 300.0) : 0.0;
    const double F_v = std::round(scale * dia * dia * 400.0);
    // Category C checks the net section (EN 1993-1-8 Table 3.2): the net area of the thinner plate
    // across two bolts, (2 e_2 + p_2 - 2 d_0) t, carrying the two bolts' forces.
    const double A_net = std::max(0.0, (2.0 * e2 + p2 - 2.0 * d0) * std::min(t1, t2));
    const int plate_grade = d.Int(0, 2);  // S235, S275, S355
    char text[256];
    std::snprintf(text, sizeof text,
                  "bolt size %d class %d, hole %d, categories %d/%d, slip-resistant %d, thread %d, %d shear planes, "
                  "t = %.0f/%.0f (grade %d), e1 %.0f e2 %.0f p1 %.0f p2 %.0f, F_v %.0f F_t %.0f",
                  size, property_class, hole, shear, tension, slip, thread, planes, t1, t2, plate_grade, e1, e2, p1, p2,
                  F_v, F_t);
    SweepJobCase c;
    c.description = text;
    static const char* const kHoles[] = {"hole normal", "hole oversized", "hole short slot across", "hole short slot along",
                                         "hole long slot across", "hole long slot along"};
    c.groups = {kHoles[hole], "shear category " + std::to_string(shear),
                tension != 0 ? "tension category " + std::to_string(tension) : "no tension category"};
    c.build = [=](ConnectionJobRecord* job) {
        Sweep_Job_With_One_Joint(job, &ConnectionJobRecord::boltedJointOn);
        BoltedJointRecord& b = job->boltedJoint;
        b.fastener.size_index = size;
        b.fastener.class_index = property_class;
        b.fastener.kind_of_hole = hole;
        b.fastener.extra_clearance = hole == 0 ? 0.0 : hole == 1 ? 3.0 : hole <= 3 ? 6.0 : 2.5 * dia;
        b.fastener.slip_resistant = slip;
        b.shear_category = shear;
        b.tension_category = tension;
        b.joint_flags = thread ? JOINT_THREAD_IN_SHEAR_PLANE : 0;
        b.shear_planes = planes;
        b.plate1.thickness = t1, b.plate2.thickness = t2;
        Sweep_Set_Grade(&b.plate1.material, plate_grade);
        Sweep_Set_Grade(&b.plate2.material, plate_grade);
        b.e1_1 = e1, b.e1_2 = e1, b.e2 = e2, b.p1 = p1, b.p2 = p2;
        b.check_shear = 1;
        b.check_bearing = bearing;
        b.check_slip = slip;
        b.check_tension = tension != 0;
        b.F_v_Ed = F_v, b.F_v_Ed_ser = std::round(F_v / 1.4);
        b.F_t_Ed = F_t, b.F_t_Ed_ser = std::round(F_t / 1.4);
        if (shear == SHEAR_CATEGORY_C) b.A_net = A_net, b.sum_F_v_Ed = 2.0 * F_v;
    };
    return c;
}

std::vector<SweepViolation> Sweep_Check_Job_Relations(const SweepJobMaker& make, std::string* base_list) {
    std::vector<SweepViolation> out;
    JobResult base;
    double tolerance = 0.0;
    if (!Made(make, nullptr, &base, &tolerance)) return {{"build", "the job cannot be built", ""}};
    if (base_list != nullptr) *base_list = base.list;
    Sweep_Coverage_Job_Outcome(base, base.refused ? Get_Connection_Job_Refusal() : nullptr);
    Complete(base, tolerance, "", out);
    Sweep_Coverage_Relation("complete");
    if (base.refused) return out;

    JobResult scaled;
    Made(make, [](ConnectionJobRecord* job) { Scale_Forces(job, 1.5); }, &scaled, nullptr);
    Complete(scaled, tolerance, " (loads*1.5)", out);
    Sweep_Coverage_Relation("loads*1.5", scaled.refused ? "refused under the larger forces" : "");
    if (base.max >= 0 && scaled.max >= 0 && scaled.max < base.max - 1e-4 * std::max(1.0, base.max))
        out.push_back({"loads*1.5", "U_max " + Number(base.max) + " falls to " + Number(scaled.max), scaled.list});
    if (base.verdict == SWEEP_VERDICT_FAILED && scaled.verdict == SWEEP_VERDICT_OK)
        out.push_back({"loads*1.5", "failed, but verified under the larger forces", scaled.list});
    if (!scaled.refused) Sweep_Check_Printed_Scaling("job", base.list, scaled.list, 1.5, out);

    // Negated loads: every load of every joint kind at minus its magnitude is refused by the
    // reader's normal form with its reason, computed with its magnitude (or as compression, a
    // T-stub row then counted as 0 and said so) or left unverified; a job verified under them
    // prints no fewer checks (" U = ") than the same job under the magnitudes.
    {
        JobResult magnitudes, negated;
        Made(make, [](ConnectionJobRecord* job) { Sign_Forces(job, 1.0); }, &magnitudes, nullptr);
        Made(make, [](ConnectionJobRecord* job) { Sign_Forces(job, -1.0); }, &negated, nullptr);
        Complete(negated, tolerance, " (negated loads)", out);
        const char* reason = negated.refused ? Get_Connection_Job_Refusal() : nullptr;
        if (negated.refused && (reason == nullptr || *reason == 0))
            out.push_back({"negated", "refused without a reason", ""});
        Sweep_Coverage_Relation("negated", negated.refused ? "refused: " + std::string(reason != nullptr ? reason : "").substr(0, 60)
                                           : magnitudes.refused ? "the magnitudes refused" : "");
        // a T-stub's rows in compression enter its tension check as 0, each row saying so: fewer
        // checks then, where every loaded row of a T-stub in tension says it
        ConnectionJobRecord probe;
        Init_Connection_Job(&probe);
        int loaded_rows = 0;
        if (make(&probe) && probe.tensionTStubOn)
            for (int i = 0; i < std::min(probe.tensionTStub.rowCount, static_cast<int>(TSTUB_MAX_ROWS)); ++i)
                loaded_rows += probe.tensionTStub.loads[i] != 0.0;
        Free_Connection_Job(&probe);
        const bool rows_said = loaded_rows > 0 &&
                               Sweep_Count(negated.list, "(Druck): für den Zugnachweis mit 0 angesetzt"_cp) >= loaded_rows;
        const int checks = Sweep_Count(negated.list, " U = "), of_magnitudes = Sweep_Count(magnitudes.list, " U = ");
        if (!negated.refused && !magnitudes.refused && negated.verdict == SWEEP_VERDICT_OK && checks < of_magnitudes &&
            !rows_said)
            out.push_back({"negated", "verified with " + std::to_string(checks) + " checks, " +
                                          std::to_string(of_magnitudes) + " under the magnitudes", negated.list});
    }

    // A switch only a file sets: the bolted joint's tension check at 0 under a tension category
    // (F_t,Ed given) is refused with its reason, or the joint ends unverified, or it prints no
    // fewer checks than with the switch on.
    {
        ConnectionJobRecord probe;
        Init_Connection_Job(&probe);
        const bool switchable = make(&probe) && probe.boltedJointOn && probe.boltedJoint.tension_category != 0 &&
                                probe.boltedJoint.check_tension != 0 && probe.boltedJoint.F_t_Ed != 0.0;
        Free_Connection_Job(&probe);
        if (switchable) {
            JobResult off;
            Made(make, [](ConnectionJobRecord* job) { job->boltedJoint.check_tension = 0; }, &off, nullptr);
            const char* reason = off.refused ? Get_Connection_Job_Refusal() : nullptr;
            if (off.refused && (reason == nullptr || *reason == 0))
                out.push_back({"tension switch", "refused without a reason", ""});
            Sweep_Coverage_Relation("tension switch", off.refused ? "refused: " + std::string(reason != nullptr ? reason : "").substr(0, 60) : "");
            if (!off.refused && off.verdict == SWEEP_VERDICT_OK && Sweep_Count(off.list, " U = ") < Sweep_Count(base.list, " U = "))
                out.push_back({"tension switch", "verified with the tension check switched off", off.list});
        }
    }

    // A larger hole never raises a resistance: the same joint in oversized holes (EN 1993-1-8
    // Table 3.4: shear unchanged, bearing × 0.8) is utilised no less than in normal holes.
    ConnectionJobRecord probe;
    Init_Connection_Job(&probe);
    const bool normal_hole = make(&probe) && probe.boltedJointOn && probe.boltedJoint.fastener.kind_of_hole == 0 &&
                             probe.boltedJoint.fastener.kind == 0;
    Free_Connection_Job(&probe);
    if (normal_hole) {
        JobResult oversized;
        Made(make, [](ConnectionJobRecord* job) {
            job->boltedJoint.fastener.kind_of_hole = 1;
            job->boltedJoint.fastener.extra_clearance = 3.0;
        }, &oversized, nullptr);
        Sweep_Coverage_Relation("larger hole", oversized.refused ? "oversized holes refused" : "");
        if (!oversized.refused && base.max >= 0 && oversized.max >= 0 &&
            oversized.max < base.max - 1e-4 * std::max(1.0, base.max))
            out.push_back({"larger hole", "U_max " + Number(base.max) + " falls to " + Number(oversized.max), oversized.list});
        if (base.verdict == SWEEP_VERDICT_FAILED && oversized.verdict == SWEEP_VERDICT_OK)
            out.push_back({"larger hole", "failed in normal holes, verified in oversized ones", oversized.list});
    }

    // Written and read back.
    ConnectionJobRecord job;
    Init_Connection_Job(&job);
    char path[] = "/tmp/stegblech-sweep-job-XXXXXX";
    const int fd = mkstemp(path);
    bool written = false;
    if (fd >= 0) {
        close(fd);
        if (make(&job) && Bring_Connection_Job_To_Normal_Form(&job) == 0)
            if (FILE* f = std::fopen(path, "w")) {
                written = Write_Connection_Job(f, &job) == 0;
                written = std::fclose(f) == 0 && written;
            }
    }
    Free_Connection_Job(&job);
    Sweep_Coverage_Relation("file", written ? "" : "not written");
    if (written) {
        JobResult back;
        Made([&](ConnectionJobRecord* j) { return Sweep_Read_Job(path, j); }, nullptr, &back, nullptr);
        if (back.refused || std::fabs(back.max - base.max) > 1e-4 * std::max(1.0, std::fabs(base.max)))
            out.push_back({"file", "U_max " + Number(base.max) + " read back as " + (back.refused ? std::string("refused") : Number(back.max)), back.list});
    }
    std::remove(path);
    Sweep_Check_Job_Relations_More(make, base, out);
    return out;
}

std::vector<SweepViolation> Sweep_Check_Job_Continuity(const SweepJobMaker& make, int* sweeps) {
    std::vector<SweepViolation> out;
    ConnectionJobRecord probe;
    Init_Connection_Job(&probe);
    const bool bolted = make(&probe) && probe.boltedJointOn;
    const double dia = Get_Bolt_Diameter(probe.boltedJoint.fastener.size_index, 0.0);
    Free_Connection_Job(&probe);
    if (!bolted || dia <= 0.0) return out;
    if (sweeps != nullptr) ++*sweeps;
    // e_1 of both plates from 1.45 d to 4.5 d: across α_d = e_1/(3 d_0) of the end bolts and its
    // end at e_1 = 3 d_0 (EN 1993-1-8 Table 3.4), where the inner bolts' p_1/(3 d_0) - 1/4 or
    // f_ub/f_u or 1 take over.
    Sweep_Find_Jumps("e1", [&](double x, int level) {
        SweepSample sample;
        JobResult r;
        Made(make, [&](ConnectionJobRecord* job) {
            job->boltedJoint.e1_1 = job->boltedJoint.e1_2 = std::round(dia * (1.45 + 3.05 * x) * 10) / 10;
            if (level > 0) job->printSettings.detail_level = level;
        }, &r, nullptr);
        sample.usable = !r.refused && r.verdict != SWEEP_VERDICT_UNDETERMINED && r.max >= 0;
        sample.values = {{"U_max", r.max}};
        sample.list = std::move(r.list);
        return sample;
    }, out);
    return out;
}

bool Sweep_Read_Job(const std::string& path, ConnectionJobRecord* job) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return false;
    const bool read = Read_Connection_Job(f, job) == 0;
    std::fclose(f);
    return read;
}

bool Sweep_Write_Job(ConnectionJobRecord* job, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    const bool written = Write_Connection_Job(f, job) == 0;
    return std::fclose(f) == 0 && written;
}
