/*
** Material and shape lines of a section: the concrete lines of the concrete
** and prestressed types, and the shape lines of the elastic (type 11) and
** elastic-plastic (type 12) sections.
*/
#ifndef TOVAK_INPUT_READ_SECTION_MATERIALS_H
#define TOVAK_INPUT_READ_SECTION_MATERIALS_H

namespace tovak {

// f'c, aggregate size, the tensile-strength option (default, or an override
// value) and the stress-strain option (internal, or a user curve of numbered
// points). Stops the run on an unknown option or a point out of sequence
// (195), or a curve of more than 100 points (82).
void Read_Concrete_Properties();

// The shape code 1 .. 6 (another code: error 80) and the lines of the shape,
// then the section's two depth-table points (inertia, modulus, area, width,
// and for the embedded pole its pole width). The elastic-plastic reader also
// reads the plastic moment capacity after the modulus.
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

}  // namespace tovak

#endif
