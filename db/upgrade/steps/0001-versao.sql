-- The version of the service desk's own objects: one row per upgrade step, the
-- version being the highest step finished. A step that fills a table in parts
-- keeps in PREENCHIDOATE the last key it filled, so a fill that was stopped
-- resumes after it.
CREATE TABLE VERSAODORVANE (
    PASSO INTEGER NOT NULL PRIMARY KEY,
    NOME VARCHAR(60) NOT NULL,
    INICIO TIMESTAMP,
    FIM TIMESTAMP,
    PREENCHIDOATE BIGINT,
    PROGRAMA VARCHAR(60)
);
