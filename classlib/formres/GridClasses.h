#pragma once

class TIdentTable;

// Registers the grids for form resources (InitializeControlClasses runs it).
void RegisterGridClasses();

// The names of the grid options in form resources, for every grid class.
const TIdentTable& GridOptionIdents();
