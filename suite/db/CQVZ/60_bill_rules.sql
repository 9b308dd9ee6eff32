-- Rule cases of the bill of quantities: which article a rule line of the
-- computation asks for. Lines are keyed by object (a pipe, panel or system
-- code, or 'IMPIANTO' for the whole plant), rule group, rule and detail
-- value; "Fattore" turns the line's measure into the article's unit.

-- Pipes: the rolls the optimizer used (detail = roll length, metres laid on
-- them; the roll count comes with the line) and the metres of circuits left
-- without a roll, sold by the metre.
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning)
SELECT cod_calcolo, 'TUBO', 'ROTOLO', rotolo, 0, cod_calcolo || '-' || rotolo, 1, NULL
  FROM AQVYarttubi_rotoli;
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning)
SELECT cod_calcolo, 'TUBO', 'SFUSO', 0, 0, cod_calcolo || '-M', 1,
       'Circuiti senza rotolo: tubo conteggiato a metri sfusi'
  FROM AQVYArttubi;

-- Panels: the rooms' panel area plus 5 % cut waste.
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning)
SELECT cod_calcolo, 'PANNELLI', 'SUPERFICIE', 0, 0, cod_calcolo, 1.05, NULL
  FROM AQVYArtpann;

-- Flat panel: two clips per metre of pipe and a film over the panel area
-- with 10 % overlap.
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning) VALUES
  ('PL30', 'POSA', 'CLIPS', 0, 0, 'CLIP40', 2, NULL),
  ('PL30', 'POSA', 'FILM', 0, 0, 'FILM02', 1.1, NULL);

-- Manifolds by type (detail = outlets, 13 standing for more than 12): the
-- lockshield or flow-meter series as chosen; a type with flow meters of its
-- own keeps them.
WITH RECURSIVE outlets(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM outlets WHERE n < 13),
series(tipo, altern, prefisso) AS (
  VALUES ('C100', 1, 'MCD'), ('C100', 2, 'MCF'), ('C125', 1, 'MCD'), ('C125', 2, 'MCF'),
         ('C100F', 1, 'MCF'), ('C100F', 2, 'MCF'))
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning)
SELECT 'IMPIANTO', 'COLLETTORE', tipo, n, altern, prefisso || printf('%02d', MIN(n, 12)), 1,
       CASE WHEN n > 12 THEN 'Collettore con più di 12 uscite: dividerlo in due collettori' END
  FROM outlets, series;

-- Manifold cabinets by width (detail = width in mm), built-in or surface.
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning) VALUES
  ('IMPIANTO', 'CASSETTA', 'LARGHEZZA',  600, 1, 'CAS600I', 1, NULL),
  ('IMPIANTO', 'CASSETTA', 'LARGHEZZA',  800, 1, 'CAS800I', 1, NULL),
  ('IMPIANTO', 'CASSETTA', 'LARGHEZZA', 1000, 1, 'CAS1000I', 1, NULL),
  ('IMPIANTO', 'CASSETTA', 'LARGHEZZA',  600, 2, 'CAS600E', 1, NULL),
  ('IMPIANTO', 'CASSETTA', 'LARGHEZZA',  800, 2, 'CAS800E', 1, NULL),
  ('IMPIANTO', 'CASSETTA', 'LARGHEZZA', 1000, 2, 'CAS1000E', 1, NULL);

-- Per circuit: two adapters by pipe diameter (detail = diameter in mm) and,
-- when chosen, an actuator; per manifold a pair of ball valves; per room
-- with circuits a thermostat.
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning) VALUES
  ('IMPIANTO', 'RACCORDI', 'ADATTATORE', 16, 0, 'ADT16', 1, NULL),
  ('IMPIANTO', 'RACCORDI', 'ADATTATORE', 17, 0, 'ADT17', 1, NULL),
  ('IMPIANTO', 'RACCORDI', 'ADATTATORE', 20, 0, 'ADT20', 1, NULL),
  ('IMPIANTO', 'TESTINE', 'CIRCUITO', 0, 1, 'TEL230', 1, NULL),
  ('IMPIANTO', 'VARIE', 'VALVOLE', 0, 0, 'VSF100', 1, NULL),
  ('IMPIANTO', 'REGOLAZIONE', 'AMBIENTE', 0, 0, 'TAMB', 1, NULL);

-- Edge strip along the room perimeters; expansion joints across rooms over
-- 40 m2 (one joint as long as the side of the room).
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning) VALUES
  ('IMPIANTO', 'FASCIA', 'PERIMETRO', 0, 0, 'FP150', 1, NULL),
  ('IMPIANTO', 'GIUNTI', 'LUNGHEZZA', 0, 0, 'GDP200', 1,
   'Stanza oltre 40 m2: prevedere un giunto di dilatazione nel massetto');

-- Screed additive, cement screeds only: 3 kg per m3 of screed (the layer
-- above the pipes and the pipe layer together).
INSERT INTO AQVZCASI (OGGETTO1, GRUPPO1, FUNZIONE, DETTART, ALTERN, Codice, Fattore, Nwarning)
SELECT CodPav, 'MASSETTO', 'VOLUME', 0, 0, 'ADDM10', 3, NULL
  FROM AQVYSistema WHERE Descr LIKE '%cementizi%';

-- Alternatives offered to the designer.
INSERT INTO AQVZALTERN (OGGETTO1, COD_CALCOLO, ALTERN, DESC_ALTERN, inizio, DESC_GRUPPO) VALUES
  ('IMPIANTO', 'COLLETTORE', 1, 'Collettore con detentori', -1, 'Collettori'),
  ('IMPIANTO', 'COLLETTORE', 2, 'Collettore con flussimetri', 0, 'Collettori'),
  ('IMPIANTO', 'CASSETTA', 1, 'Cassetta da incasso', -1, 'Cassette'),
  ('IMPIANTO', 'CASSETTA', 2, 'Cassetta esterna', 0, 'Cassette'),
  ('IMPIANTO', 'TESTINE', 1, 'Testine elettrotermiche', -1, 'Testine'),
  ('IMPIANTO', 'TESTINE', 2, 'Nessuna testina', 0, 'Testine');
