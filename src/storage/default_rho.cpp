/*
 * Defines the one DefaultPays object behind defaultPays(); its tables start at zero.
 */
#include "storage/default_rho.h"

Module1::DefaultPays Module1::theDefaultPays;
