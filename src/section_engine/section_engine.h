// Thin-walled section engine: the one static node/line model (DWQBModel), its analysis (elastic
// and plastic values, closed cells, warping, shear flows, outlines) and the queries on its
// results: point stresses, line values, line and outline points, plate elements, outline masks
// and plastic moduli; the line models, stress points and tables of generated sections; the
// plastic interaction of the standard section types and the arcs of an elliptical outline; the
// section generator that builds, places, analyses and keeps a section from its calculation input,
// the input records of the section checks around it, and the cross-section descriptor that names
// the section and makes that input; the sections imported from the environment's cross-section
// program, with their exchange file, their store, the section list file, their wall and contour
// geometry and their print-list protocol and preview; the profile outline model with its outline
// polygons and its drawings on the screen and in the print list, the outline models of database
// profiles and standard shapes, and the extrusion mesh of a section.
//
// The one header that other folders include; the headers of the folder not named here are
// internal to it.
#pragma once

#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_hooks.h"
#include "section_engine/dwqb_line_points.h"
#include "section_engine/dwqb_line_queries.h"
#include "section_engine/dwqb_line_tables.h"
#include "section_engine/dwqb_lines.h"
#include "section_engine/dwqb_masks.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_plastic_moduli.h"
#include "section_engine/dwqb_plate_elements.h"
#include "section_engine/dwqb_point_stresses.h"
#include "section_engine/dwqb_results.h"
#include "section_engine/ellipse_quadrant.h"
#include "section_engine/generator_stress_points.h"
#include "section_engine/generator_tables.h"
#include "section_engine/imported_geometry.h"
#include "section_engine/imported_section_protocol.h"
#include "section_engine/imported_sections.h"
#include "section_engine/outline_models.h"
#include "section_engine/outline_polygons.h"
#include "section_engine/plastic_interaction.h"
#include "section_engine/profile_drawing.h"
#include "section_engine/profile_outline_model.h"
#include "section_engine/program_links.h"
#include "section_engine/section_check_input.h"
#include "section_engine/section_descriptor.h"
#include "section_engine/section_exchange_file.h"
#include "section_engine/section_generator.h"
#include "section_engine/section_list_file.h"
#include "section_engine/section_mesh.h"
#include "section_engine/section_program_link.h"
#include "section_engine/section_store.h"
#include "section_engine/standard_line_models.h"
