// The pieces of the initial skill purchase that each start (and restart) of the purchase runs again.
#pragma once

struct Session;

// The free skills of the species or class, with the Elf's choice, the review and the sale at 3 points each.
void grant_free_skills(Session& session);
// The psionic mutation's specialties, one pick per time the mutation was taken, each at rank 3 and never for sale.
void choose_psionic_mutation_skills(Session& session, int count);
