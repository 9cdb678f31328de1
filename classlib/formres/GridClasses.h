#pragma once

// Registers the grids for form resources (InitializeControlClasses runs it).
void RegisterGridClasses();
