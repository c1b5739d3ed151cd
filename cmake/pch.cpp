// Holds the precompiled Qt headers that the project's targets reuse.
