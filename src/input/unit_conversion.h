/*
** One-time conversion of the input to the units of computation.
*/
#ifndef TOVAK_INPUT_UNIT_CONVERSION_H
#define TOVAK_INPUT_UNIT_CONVERSION_H

namespace tovak {

// US customary input: feet, psf and pcf to inches, psi and pci, once per run.
void Convert_USCS_Input_Units();
// SI and general-units input.
void Convert_SI_Input_Units();

}  // namespace tovak

#endif
