-- Catalog of the demo edition: systems and their articles, spacing rules,
-- manifold types and valves, building types, pipe rolls, firm settings, the
-- bill-of-quantities articles and the stored queries that run over the open
-- project. Code and key columns compare without regard to case.

-- Panels and pipes: "id" is 'True' when the system filter offers the
-- article and 'FALS' when it is switched off; "c1" is the panel category.
CREATE TABLE AQVYArtpann (
  cod_calcolo       TEXT COLLATE NOCASE NOT NULL,
  "desc"            TEXT,
  Pas               INTEGER,
  Resistenza        REAL,
  Lambda            REAL,
  HBugna            REAL,
  MassettoSottoTubo REAL,
  Percentuale       REAL,
  doppioAttacco     INTEGER NOT NULL DEFAULT 0,
  id                TEXT COLLATE NOCASE,
  oldPanel          INTEGER NOT NULL DEFAULT 0,
  c1                TEXT COLLATE NOCASE
);

CREATE TABLE AQVYArttubi (
  cod_calcolo  TEXT COLLATE NOCASE NOT NULL,
  "desc"       TEXT,
  diame        REAL,
  spess        REAL,
  rugosita     REAL,
  Conduttivita REAL,
  arvalv1      REAL,
  arvalv2      REAL,
  id           TEXT COLLATE NOCASE,
  oldTubo      INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE AQVYSistema (
  ID            INTEGER PRIMARY KEY AUTOINCREMENT,
  CodPav        TEXT COLLATE NOCASE NOT NULL,
  Descr         TEXT COLLATE NOCASE,
  SpessMassetto REAL,
  Codtubo       TEXT COLLATE NOCASE,
  Codpann       TEXT COLLATE NOCASE,
  LambdaE       REAL,
  codditta      TEXT COLLATE NOCASE,
  oldSistema    INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE AQVYteopra (
  ID                INTEGER PRIMARY KEY AUTOINCREMENT,
  Ditta             TEXT COLLATE NOCASE,
  Pas               INTEGER,
  Teo               REAL,
  Pra               REAL,
  Pasnom            TEXT,
  res_prg           INTEGER NOT NULL DEFAULT 0,
  res_manuale       INTEGER NOT NULL DEFAULT 0,
  marg_prg          INTEGER NOT NULL DEFAULT 0,
  marg_manuale      INTEGER NOT NULL DEFAULT 0,
  passominimo       INTEGER,
  aumento_emissione REAL
);

CREATE TABLE AQVYDATI_colle (
  ID           INTEGER PRIMARY KEY AUTOINCREMENT,
  c1           TEXT COLLATE NOCASE NOT NULL,
  tdmax        REAL,
  um           INTEGER,
  dpc1         REAL,
  dpc2         REAL,
  dpc3         REAL,
  dpd1         REAL,
  dpd2         REAL,
  dpd3         REAL,
  Nome         TEXT COLLATE NOCASE,
  TipoTaratura INTEGER DEFAULT 0,
  Warning      TEXT,
  oldColle     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE AQVYDATIVALV (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  c1      TEXT COLLATE NOCASE NOT NULL,
  Nposiz  INTEGER,
  Posiz   TEXT,
  kv3     REAL,
  Portata REAL
);

CREATE TABLE AqvyTipo_impianto (
  ID                  INTEGER PRIMARY KEY AUTOINCREMENT,
  impianto            TEXT COLLATE NOCASE NOT NULL,
  descrizione         TEXT,
  defa_tempamb        REAL,
  defa_codriv         INTEGER,
  defa_temp_sotto     REAL,
  defa_spess_massetto REAL,
  defa_ru_sotto       REAL,
  defa_maxpa          REAL,
  defa_maxlung        REAL,
  defa_mindtls        REAL,
  defa_maxdtls        REAL,
  defa_mindt          REAL,
  defa_maxdt          REAL,
  defa_cod_pav        TEXT COLLATE NOCASE,
  codditta            TEXT COLLATE NOCASE,
  oldImpianto         INTEGER NOT NULL DEFAULT 0
);

-- Firm settings; "DF_Valuta_nazionale" is a date 'YYYY-MM-DD'.
CREATE TABLE AQVYELDITTE (
  ID                            INTEGER PRIMARY KEY AUTOINCREMENT,
  Codditta                      TEXT COLLATE NOCASE,
  DescrDitta                    TEXT,
  KV3                           REAL,
  KV1                           REAL,
  KV2                           REAL,
  um_perdita                    TEXT,
  um_portata                    TEXT,
  impianto                      TEXT COLLATE NOCASE,
  Tmandata1                     INTEGER,
  Tmandata2                     INTEGER,
  Tmandata_modifica             INTEGER NOT NULL DEFAULT 0,
  vis_form_u_temp               INTEGER NOT NULL DEFAULT 0,
  Cambia_temp_auto              INTEGER NOT NULL DEFAULT 0,
  Cambia_temp_auto_solo_sfav    INTEGER NOT NULL DEFAULT 0,
  Nmax_uscite_colle             INTEGER,
  Defa_uscite_colle             INTEGER,
  computo_di_massimavis         INTEGER NOT NULL DEFAULT 0,
  computo_di_massimastampa      INTEGER NOT NULL DEFAULT 0,
  computo_IVA_vis               INTEGER NOT NULL DEFAULT 0,
  ScontoTrasporto               INTEGER NOT NULL DEFAULT 0,
  Min_supmarg_in_separati       REAL,
  Viscambia_rivestimento        INTEGER NOT NULL DEFAULT 0,
  circ_separati                 INTEGER NOT NULL DEFAULT 0,
  min_lung_circuito_avverti     INTEGER,
  min_lung_circuito_cancella    INTEGER,
  usa29_se_minore20             INTEGER NOT NULL DEFAULT 0,
  usa29_se_maggiore20           INTEGER NOT NULL DEFAULT 0,
  CD_Valuta_nazionale           INTEGER,
  Max_deltaK_in_res             REAL,
  Max_deltaK_in_marg            REAL,
  Max_tempav_in_res             REAL,
  Max_tempav_in_marg            REAL,
  Max_tempav_in_wc              REAL,
  temp_soglia_per_il_calcolo    INTEGER,
  temp_soglia_per_il_calcolo_wc INTEGER,
  temp_se_minoresoglia          INTEGER,
  temp_se_maggioresoglia        INTEGER,
  temp_se_wc                    INTEGER,
  Resistenza_terreno            REAL,
  Doppia_valuta                 INTEGER NOT NULL DEFAULT 0,
  DF_Valuta_nazionale           TEXT,
  Scelta_collettore_prima       INTEGER NOT NULL DEFAULT 0,
  Stampa_immagini_ripetute      INTEGER NOT NULL DEFAULT 0,
  Ordinamento_articoli          INTEGER,
  filtra_impianti               INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE AQVYarttubi_rotoli (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  cod_calcolo TEXT COLLATE NOCASE NOT NULL,
  rotolo      INTEGER,
  Descrizione TEXT,
  Utilizza    INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE AQVY_filtri (
  Livellon INTEGER PRIMARY KEY,
  LivelloT TEXT
);

-- Articles of the bill of quantities; its rule tables and queries come with
-- the bill itself.
CREATE TABLE AQVZCM (
  Codice              TEXT COLLATE NOCASE PRIMARY KEY,
  Livellon            INTEGER,
  QT                  INTEGER,
  quantita            INTEGER,
  AGGIUNTI            INTEGER,
  QUANT               INTEGER,
  selez               INTEGER,
  Descrizione         TEXT,
  PrezzoUN            REAL,
  PrezzoUN_Euro       REAL,
  um                  TEXT,
  conf                REAL,
  TIPART              TEXT,
  dbREVE              TEXT,
  tolleranza          INTEGER,
  CONFEZIONE          REAL,
  iva                 REAL,
  multiplo_confezione REAL,
  importanza          INTEGER,
  cod_immagine        TEXT COLLATE NOCASE
);

-- Rule lines of the last bill computation, summed per rule: "QUANTITA" in
-- the rule's own measure, "QUANT" the units a rule counts itself (the pipe
-- rolls the optimizer used), NULL where the article's package decides.
CREATE TABLE AQVZCALCOLO (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  oggetto1    TEXT COLLATE NOCASE,
  COD_CALCOLO TEXT COLLATE NOCASE,
  FORMULA     TEXT COLLATE NOCASE,
  DETT1       REAL,
  QUANTITA    REAL,
  QUANT       REAL
);

-- Rule cases: the article a rule line asks for under an alternative of its
-- group (0 in a group without alternatives). "Fattore" turns the line's
-- measure into the article's unit; "Nwarning" is shown whenever the case
-- applies.
CREATE TABLE AQVZCASI (
  ID       INTEGER PRIMARY KEY AUTOINCREMENT,
  OGGETTO1 TEXT COLLATE NOCASE NOT NULL,
  GRUPPO1  TEXT COLLATE NOCASE NOT NULL,
  FUNZIONE TEXT COLLATE NOCASE NOT NULL,
  DETTART  REAL NOT NULL DEFAULT 0,
  ALTERN   INTEGER NOT NULL DEFAULT 0,
  Codice   TEXT COLLATE NOCASE NOT NULL,
  Fattore  REAL NOT NULL DEFAULT 1,
  Nwarning TEXT
);

-- Alternatives of a rule group, numbered from 1; "inizio" marks the one a
-- new project starts with, "DESC_GRUPPO" heads the group.
CREATE TABLE AQVZALTERN (
  CC          INTEGER PRIMARY KEY AUTOINCREMENT,
  OGGETTO1    TEXT COLLATE NOCASE NOT NULL,
  COD_CALCOLO TEXT COLLATE NOCASE NOT NULL,
  ALTERN      INTEGER NOT NULL,
  DESC_ALTERN TEXT,
  inizio      INTEGER NOT NULL DEFAULT 0,
  DESC_GRUPPO TEXT,
  UNIQUE (OGGETTO1, COD_CALCOLO, ALTERN)
);

-- Quantities per article of the last computation, before packages.
CREATE TABLE AQVZCM_TMP (
  Codice   TEXT COLLATE NOCASE PRIMARY KEY,
  QUANTITA REAL,
  QUANT    REAL
);

-- Stored queries: one row per statement, run in "Passo" order. "Parametri"
-- names the statement's parameters, bound in that order to ?1, ?2, ...
CREATE TABLE AQVYQuery (
  ID        INTEGER PRIMARY KEY AUTOINCREMENT,
  Nome      TEXT COLLATE NOCASE NOT NULL,
  Passo     INTEGER NOT NULL DEFAULT 1,
  Testo     TEXT NOT NULL,
  Parametri TEXT,
  UNIQUE (Nome, Passo)
);
