-- Template project: every table a project file holds at the current schema
-- release. A new project is a copy of this file; its header and general data
-- rows are written the first time it is opened.

CREATE TABLE TXprogetto (
  ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
  Progetto           TEXT,
  Committente        TEXT,
  Progettista        TEXT,
  Revisione          TEXT,
  Data               TEXT,
  DataRevisione      TEXT,
  conta              INTEGER,
  Direttoredellopera TEXT,
  Tipodiopera        TEXT,
  Sconto             REAL,
  Trasporto          REAL,
  IVA                REAL,
  Realizzato1        TEXT,
  Realizzato2        TEXT,
  Indirizzo_committente TEXT,
  Numero_offerta     TEXT,
  Data_offerta       TEXT,
  Validita_offerta   INTEGER,
  Pagamento_offerta  TEXT,
  Note_offerta       TEXT
);

CREATE TABLE TXDatigen (
  impianto                       TEXT COLLATE NOCASE,
  TempAmb                        REAL,
  Rivestimento                   TEXT,
  Codriv                         INTEGER,
  Tsot                           REAL,
  Spes_massetto                  REAL,
  Ru_sotto                       REAL,
  MaxPa                          REAL,
  Maxlung                        REAL,
  Mindtls                        REAL,
  Maxdtls                        REAL,
  Mindtal                        REAL,
  Maxdtal                        REAL,
  cod_pav                        TEXT COLLATE NOCASE,
  Pavimento                      TEXT,
  rlambda                        REAL,
  Rlambda_preventivo             INTEGER,
  Predisponi_cambia_rivestimento INTEGER NOT NULL DEFAULT 0,
  Temp_progetto                  REAL,
  usc_colle                      INTEGER,
  Temp_pavimento                 INTEGER,
  DittaPann                      TEXT,
  IncrIntermittenza              REAL,
  Temp_esterna                   REAL,
  PassoProgettoRes               INTEGER,
  PassoProgettoMar               INTEGER
);

CREATE TABLE TXAmbienti (
  Amb                  INTEGER,
  Codice               TEXT COLLATE NOCASE,
  "Desc"               TEXT COLLATE NOCASE,
  Wc                   INTEGER NOT NULL DEFAULT 0,
  Temper_ambiente      REAL,
  TSot                 REAL,
  SupT                 REAL,
  Suppan               REAL,
  SupMarg              REAL,
  PTot                 REAL,
  Densita              REAL,
  FissaPtot            INTEGER NOT NULL DEFAULT 0,
  FissaDensita         INTEGER NOT NULL DEFAULT 0,
  Spes_massetto        REAL,
  RU_sotto             REAL,
  FXResPasso           REAL,
  FxMarPasso           REAL,
  FxTemp               REAL,
  FxTempM              REAL,
  tipoPav              TEXT COLLATE NOCASE,
  Codtubo              TEXT COLLATE NOCASE,
  CODPANN              TEXT COLLATE NOCASE,
  PERIMETRO            INTEGER,
  circ_separati        INTEGER NOT NULL DEFAULT 0,
  Adduzione            REAL,
  cambia_rivestimento  INTEGER NOT NULL DEFAULT 0,
  Codriv               INTEGER,
  Pavimento            TEXT,
  rlambda              REAL,
  pavimento_su_terreno INTEGER NOT NULL DEFAULT 0,
  IdPiano              INTEGER,
  IdAmb                INTEGER,
  idpadre              INTEGER,
  idfiglio             INTEGER,
  Ventilazione         REAL,
  incrintermittenza    REAL,
  altezza              REAL,
  BagnoFxResPasso      REAL,
  BagnoFxMarPasso      REAL,
  PassoR               INTEGER,
  PassoM               INTEGER,
  IDDeumidificatore    INTEGER,
  Pres                 REAL
);

CREATE TABLE TXCollettori (
  Codice                    TEXT COLLATE NOCASE,
  Ncircuiti                 INTEGER,
  Th2o                      REAL,
  DaPa                      REAL,
  MaxPa                     REAL,
  Portata                   REAL,
  Dpcirc                    REAL,
  idAutodesk                INTEGER,
  TipoCollettore            TEXT COLLATE NOCASE,
  PotenzaTotale             REAL,
  NattacchiBassaTemperatura INTEGER,
  NattacchiDoppi            INTEGER,
  IdFiglio                  INTEGER
);

CREATE TABLE TXCircuiti (
  Codamb           INTEGER,
  Codicecollettore TEXT COLLATE NOCASE,
  id_circuito      INTEGER PRIMARY KEY AUTOINCREMENT,
  Codxamb          INTEGER,
  Adduzione        REAL,
  Lungtot          REAL,
  id_rotolo        INTEGER,
  cod_modifiche    TEXT,
  FXResPasso       REAL,
  FXMarPasso       REAL,
  FXSupRicR        REAL,
  FXSupRicM        REAL,
  IdAutocad        INTEGER,
  IdPadre          INTEGER,
  IdFiglio         INTEGER,
  IDAmb            INTEGER
);

-- The circuits follow the current room and are located by room, manifold
-- and key through this index.
CREATE INDEX amb_colle_id ON TXCircuiti (Codamb, Codicecollettore, id_circuito);

-- Every per-room statement finds its room by number.
CREATE INDEX amb_numero ON TXAmbienti (Amb);

CREATE TABLE TXAmbcol (
  Codcolle    TEXT COLLATE NOCASE,
  Codamb      INTEGER,
  Lunghezza   REAL,
  Pas         INTEGER,
  Ad_amb      INTEGER,
  id_circuito INTEGER
);

CREATE TABLE TXAmbCol_defa (
  A1  INTEGER,
  NN  INTEGER PRIMARY KEY AUTOINCREMENT,
  DA1 INTEGER,
  LL  REAL,
  CONSTRAINT A1NN UNIQUE (A1, NN)
);

CREATE TABLE TXROTOLI (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  Codtubo TEXT COLLATE NOCASE,
  confez  INTEGER,
  scarto  INTEGER
);

CREATE TABLE TX_CM_TMP (
  Codice   TEXT COLLATE NOCASE,
  aggiunti INTEGER
);

-- The alternative the designer chose for each rule group of the bill
-- (0: the group offers none).
CREATE TABLE TX_CM_ALTERN_UTE (
  OGGETTO1    TEXT COLLATE NOCASE,
  COD_CALCOLO TEXT COLLATE NOCASE,
  ALTERN      INTEGER,
  ALT1        TEXT,
  ALT2        TEXT
);

CREATE TABLE TXCalcolo (
  oggetto1    TEXT COLLATE NOCASE,
  COD_CALCOLO TEXT COLLATE NOCASE,
  FORMULA     TEXT COLLATE NOCASE,
  DETT1       REAL,
  QUANTITA    REAL,
  QUANT       REAL
);

CREATE TABLE TXRELEASE (
  Release_qvz REAL
);
INSERT INTO TXRELEASE (Release_qvz) VALUES (4.8);

CREATE TABLE TXincr_esp (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  Descrizione TEXT,
  Valore      REAL
);
