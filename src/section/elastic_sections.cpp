/*
** Elastic-plastic sections: the moment capacity and the elastic bending
** stiffness of every node of the section.
**
** A property P given at the top and the bottom of the section is taken
** linearly along the pile: P(x) = P bottom - (bottom - x)(P bottom - P top) / L.
** The capacity follows the section's shape: the extreme-fibre stress that Mp
** top gives at the top, sigma = Mp top c top / I top, times the section
** modulus at the node where the shape's dimensions vary; Mp top where they
** do not. A rectangle must vary in width and depth, a pipe in diameter and
** wall, for the capacity to follow them.
*/
#include "section/elastic_sections.h"

#include <algorithm>

#include "engine/model/codes.h"
#include "engine/model/pile_nodes.h"
#include "engine/model/pile_section_table.h"
#include "engine/model/run_options.h"
#include "engine/report/format.h"

namespace tovak {
namespace {

constexpr double kPi = 3.141592653589793;

// Value at depth x of a property that runs from `top` to `bottom` along the section.
double Along_Section(const PileSectionRecord& sec, double top, double bottom, double x) {
    return bottom - (sec.XSectionBottom - x) * (bottom - top) / sec.SectionLength;
}

// Moment capacity of the section at depth x below its top.
double Capacity_At_Depth(const PileSectionRecord& sec, double x) {
    const double Mp_top = sec.PlasticMomentTop;
    const double D_top = sec.ElasticWidthTop, D_bottom = sec.ElasticWidthBottom;  // width or diameter
    const double d_top = sec.ElasticDepthTop, d_bottom = sec.ElasticDepthBottom;  // depth or pipe wall
    const bool D_varies = D_top != D_bottom;
    const bool d_varies = d_top != d_bottom;
    const double D = Along_Section(sec, D_top, D_bottom, x);
    const double d = Along_Section(sec, d_top, d_bottom, x);
    switch (sec.i_Elastic_Shape) {
        case kRectangular: {
            if (!(D_varies && d_varies)) return Mp_top;
            const double sigma = Mp_top * (0.5 * d_top) / sec.ElasticInertiaTop;
            return sigma * D * d * d * d / 12.0 / (0.5 * d);
        }
        case kCircular:
        case kEmbeddedPole: {
            if (!D_varies) return Mp_top;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            return sigma * kPi * (D * D * D * D) / 64.0 / (0.5 * D);
        }
        case kCircularPipe: {
            if (!(D_varies && d_varies)) return Mp_top;
            const double sigma = Mp_top * (0.5 * D_top) / sec.ElasticInertiaTop;
            const double inner = D - 2.0 * d;
            return sigma * kPi * (D * D * D * D - inner * inner * inner * inner) / 64.0 / (0.5 * D);
        }
        case kStrongHPile:
        case kWeakHPile:
            return Mp_top;
        default:
            return Along_Section(sec, Mp_top, sec.PlasticMomentBottom, x);
    }
}

}  // namespace

void Compute_Elastic_Plastic_EI(int s) {
    // A bending-stiffness-only run has no nodes.
    if (RunOptions.i_Analysis_Type != kAnalysisLateral) return;
    if (s < 1 || s > kMaxSections) return;
    PileSectionTableRecord& t = PileSectionTable;
    PileNodesRecord& p = PileNodes;
    const PileSectionRecord& sec = t.Section(s);
    const double EI_top = sec.ElasticModulus * sec.ElasticInertiaTop;
    const double EI_bottom = sec.ElasticModulus * sec.ElasticInertiaBottom;

    // The node range of a section that holds no node is whatever an earlier
    // assignment left: only the nodes the section holds are touched.
    const int v = std::min(p.i_Number_of_Nodes, kMaxNodes);
    const int first = std::max(t.i_FirstNodeOfSection(s), 1);
    const int last = std::min(t.i_LastNodeOfSection(s), v);
    for (int i = first; i <= last; ++i) {
        if (t.i_SectionOfNode(i) != s) continue;
        const double x = p.XNode(i);
        if (i == 1) {
            p.McapNode(i) = sec.PlasticMomentTop;
            p.EINode(i) = EI_top;
        } else if (x > sec.XSectionTop && x <= sec.XSectionBottom) {
            p.McapNode(i) = Capacity_At_Depth(sec, x);
            p.EINode(i) = Along_Section(sec, EI_top, EI_bottom, x);
        } else {
            continue;
        }
        Write_Layout(Message, "('Node ',I3,'   Mcap = ',F15.1,'   EI = ',F20.0)", i, p.McapNode(i), p.EINode(i));
    }
}

}  // namespace tovak
