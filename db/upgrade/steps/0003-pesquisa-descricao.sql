-- The trigrams of each description (SPTRIGRAMAS), kept by the triggers of
-- DESCRICAOOS: the description search finds its candidates here through the
-- index and leaves the decision to CONTAINING. A row may outlive its order
-- (a candidate that CONTAINING then refuses); a trigram is never missing.
CREATE TABLE DESCRICAOOSTRIGRAMAS (
    TRIGRAMA VARCHAR(3) NOT NULL,
    CODOS INTEGER NOT NULL
);
CREATE INDEX IX_DESCRICAOOSTRIGRAMAS ON DESCRICAOOSTRIGRAMAS (TRIGRAMA, CODOS);

SET TERM ^ ;

-- The trigrams of a text as the description search compares them: the text
-- upper-cased as CONTAINING compares it, every three characters in a row
-- within one word (blanks, tabs and line breaks part words), in pieces of 1024
-- characters that overlap by two. Repeated trigrams come repeated.
CREATE OR ALTER PROCEDURE SPTRIGRAMAS (TEXTO BLOB SUB_TYPE TEXT)
RETURNS (TRIGRAMA VARCHAR(3)) AS
DECLARE VARIABLE TAMANHO INTEGER;
DECLARE VARIABLE INICIO INTEGER = 1;
DECLARE VARIABLE PEDACO VARCHAR(1024);
DECLARE VARIABLE PALAVRA VARCHAR(1024);
DECLARE VARIABLE FIM INTEGER;
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE E INTEGER;
DECLARE VARIABLE K INTEGER;
BEGIN
    TAMANHO = CHAR_LENGTH(TEXTO);
    WHILE (INICIO <= TAMANHO - 2) DO
    BEGIN
        PEDACO = SUBSTRING(TEXTO FROM INICIO FOR 1024);
        PEDACO = REPLACE(REPLACE(REPLACE(UPPER(PEDACO), ASCII_CHAR(9), ' '),
                                 ASCII_CHAR(10), ' '), ASCII_CHAR(13), ' ');
        FIM = CHAR_LENGTH(PEDACO);
        P = 1;
        WHILE (P <= FIM - 2) DO
        BEGIN
            E = POSITION(' ', PEDACO, P);
            IF (E = 0) THEN
                E = FIM + 1;
            IF (E - P >= 3) THEN
            BEGIN
                PALAVRA = SUBSTRING(PEDACO FROM P FOR E - P);
                K = 1;
                WHILE (K <= E - P - 2) DO
                BEGIN
                    TRIGRAMA = SUBSTRING(PALAVRA FROM K FOR 3);
                    SUSPEND;
                    K = K + 1;
                END
            END
            P = E + 1;
        END
        INICIO = INICIO + 1022;
    END
END^

-- The orders whose description contains TEXTO, exactly those that
-- DESCRICAO CONTAINING TEXTO finds, in ascending CODOS. A description that
-- contains the text holds each of its trigrams, so the candidates are the
-- orders that hold the text's three sparsest trigrams (of its first 16, each
-- judged by how far apart its first postings lie). The sparsest one's list is
-- walked in code order and the other two are probed through the index for each
-- of its orders: the postings of one trigram lie on as many pages as there are
-- postings, and walking one list reads fewer of them than seeking in all three
-- by turns. CONTAINING decides on each candidate. A text without a trigram reads the
-- descriptions in code order.
CREATE OR ALTER PROCEDURE SPPESQDESCRICAOOS (TEXTO BLOB SUB_TYPE TEXT)
RETURNS (CODOS INTEGER) AS
DECLARE VARIABLE G VARCHAR(3);
DECLARE VARIABLE G1 VARCHAR(3);
DECLARE VARIABLE G2 VARCHAR(3);
DECLARE VARIABLE G3 VARCHAR(3);
DECLARE VARIABLE E BIGINT;
DECLARE VARIABLE E1 BIGINT = -1;
DECLARE VARIABLE E2 BIGINT = -1;
DECLARE VARIABLE E3 BIGINT = -1;
DECLARE VARIABLE PRIMEIRO INTEGER;
DECLARE VARIABLE AMOSTRA INTEGER;
DECLARE VARIABLE VISTOS INTEGER = 0;
-- The last order given: a posting written twice gives its order once.
DECLARE VARIABLE X INTEGER;
DECLARE VARIABLE Y INTEGER;
BEGIN
    FOR SELECT DISTINCT TRIGRAMA FROM SPTRIGRAMAS(:TEXTO) INTO :G DO
    BEGIN
        PRIMEIRO = NULL;
        AMOSTRA = NULL;
        SELECT FIRST 1 T.CODOS FROM DESCRICAOOSTRIGRAMAS T WHERE T.TRIGRAMA = :G
            ORDER BY T.TRIGRAMA, T.CODOS INTO :PRIMEIRO;
        -- No description holds the trigram: none contains the text.
        IF (PRIMEIRO IS NULL) THEN
            EXIT;
        SELECT FIRST 1 SKIP 63 T.CODOS FROM DESCRICAOOSTRIGRAMAS T WHERE T.TRIGRAMA = :G
            ORDER BY T.TRIGRAMA, T.CODOS INTO :AMOSTRA;
        E = IIF(AMOSTRA IS NULL, 4294967296, CAST(AMOSTRA AS BIGINT) - PRIMEIRO);
        IF (E > E1) THEN
        BEGIN
            G3 = G2; E3 = E2; G2 = G1; E2 = E1; G1 = G; E1 = E;
        END
        ELSE IF (E > E2) THEN
        BEGIN
            G3 = G2; E3 = E2; G2 = G; E2 = E;
        END
        ELSE IF (E > E3) THEN
        BEGIN
            G3 = G; E3 = E;
        END
        VISTOS = VISTOS + 1;
        IF (VISTOS = 16) THEN
            LEAVE;
    END
    IF (G1 IS NULL) THEN
    BEGIN
        FOR SELECT D.CODOS FROM DESCRICAOOS D
            WHERE D.DESCRICAO CONTAINING :TEXTO
            ORDER BY D.CODOS
            INTO :CODOS
        DO SUSPEND;
        EXIT;
    END
    FOR SELECT T.CODOS FROM DESCRICAOOSTRIGRAMAS T
        WHERE T.TRIGRAMA = :G1
          AND (:G2 IS NULL OR EXISTS (SELECT 1 FROM DESCRICAOOSTRIGRAMAS T2
                                      WHERE T2.TRIGRAMA = :G2 AND T2.CODOS = T.CODOS))
          AND (:G3 IS NULL OR EXISTS (SELECT 1 FROM DESCRICAOOSTRIGRAMAS T3
                                      WHERE T3.TRIGRAMA = :G3 AND T3.CODOS = T.CODOS))
        ORDER BY T.TRIGRAMA, T.CODOS
        INTO :Y
    DO
    BEGIN
        IF ((X IS NULL OR Y > X)
            AND EXISTS (SELECT 1 FROM DESCRICAOOS D
                        WHERE D.CODOS = :Y AND D.DESCRICAO CONTAINING :TEXTO)) THEN
        BEGIN
            X = Y;
            CODOS = Y;
            SUSPEND;
        END
    END
END^

-- The trigrams follow every change of a description, whichever program
-- writes it; a description saved unchanged keeps them as they are.
CREATE OR ALTER TRIGGER DESCRICAOOS_TRIGRAMAS FOR DESCRICAOOS AFTER INSERT OR UPDATE OR DELETE AS
DECLARE VARIABLE G VARCHAR(3);
BEGIN
    IF (UPDATING) THEN
        IF (NEW.CODOS = OLD.CODOS AND NEW.DESCRICAO IS NOT DISTINCT FROM OLD.DESCRICAO) THEN
            EXIT;
    IF (NOT INSERTING) THEN
        FOR SELECT DISTINCT TRIGRAMA FROM SPTRIGRAMAS(OLD.DESCRICAO) INTO :G DO
            DELETE FROM DESCRICAOOSTRIGRAMAS WHERE TRIGRAMA = :G AND CODOS = OLD.CODOS;
    IF (NOT DELETING) THEN
        INSERT INTO DESCRICAOOSTRIGRAMAS (TRIGRAMA, CODOS)
            SELECT DISTINCT TRIGRAMA, NEW.CODOS FROM SPTRIGRAMAS(NEW.DESCRICAO);
END^

SET TERM ; ^

-- The descriptions written before the trigger: in parts of the orders' codes,
-- each part committed with the step's progress. The trigger keeps every
-- description written since, so a part only adds the trigrams its orders
-- lack, and a part done twice adds nothing.
FILL IN PARTS OF 2000 DESCRICAOOS.CODOS
INSERT INTO DESCRICAOOSTRIGRAMAS (TRIGRAMA, CODOS)
SELECT DISTINCT G.TRIGRAMA, D.CODOS
FROM DESCRICAOOS D CROSS JOIN SPTRIGRAMAS(D.DESCRICAO) G
WHERE D.CODOS BETWEEN :PRIMEIRO AND :ULTIMO
  AND NOT EXISTS (SELECT 1 FROM DESCRICAOOSTRIGRAMAS T
                  WHERE T.TRIGRAMA = G.TRIGRAMA AND T.CODOS = D.CODOS);
