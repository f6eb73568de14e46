#pragma once

/// A technician's commission amount: a percentage of the order's labour total
/// only (parts and expenses never count); nothing when there is no labour.
double technicianCommission(double percent, double labourTotal);
