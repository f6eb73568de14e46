/*
 * Works out commission: 10 percent of 250 labour gives 25.
 */
#include "data/OrderTotals.h"

double technicianCommission(double percent, double labourTotal)
{
    return labourTotal > 0 ? percent * labourTotal / 100 : 0.0;
}
